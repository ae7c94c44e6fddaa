/*
 * Provides the harness for main-window tests. TestWindow makes a temporary directory the working
 * directory, opens a store there, and builds windows with a Platform whose callbacks record each
 * request into a shared fake object and answer from it, so tests can script the color and file
 * dialogs, URL opening, the clock, random numbers, beeps and the print dialog. MainWindowControls
 * looks up the window's widgets and actions by object name, and ui() builds it once per window and
 * drops it when that window is destroyed. The free helpers read list views, enable the Zeigen
 * buttons and strip accelerator ampersands.
 */
#include "ui/test_window_support.h"

#include "ui/archive_panel.h"
#include "ui/draw_panel.h"
#include "ui/tip_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <map>

TestWindow::TestWindow() {
    m_oldCwd = QDir::currentPath();
    // Relative paths used by the window resolve inside the temporary directory; the destructor
    // restores the previous directory.
    QDir::setCurrent(m_dir.path());
    m_storePath = m_dir.filePath(QStringLiteral("store.sqlite"));
    m_store.open(m_storePath);
}

// Order matters here: the window goes before the store is closed, and the working directory is
// restored last.
TestWindow::~TestWindow() {
    destroy();
    m_store.close();
    QDir::setCurrent(m_oldCwd);
}

Platform TestWindow::platform() {
    Platform p;
    // Every lambda captures this copy of m_fake rather than this, so all callbacks act on the same
    // fake object.
    auto fake = m_fake;
    p.chooseColor = [fake](const QColor&) { return fake->chosenColor; };
    p.openFileName = [fake](const FileDialogRequest& request) {
        fake->openRequests.append(request);
        return fake->openFileAnswer;
    };
    p.saveFileName = [fake](const FileDialogRequest& request) {
        fake->saveRequests.append(request);
        return fake->saveFileAnswer;
    };
    // Each URL is recorded, and opening always reports success.
    p.openUrl = [fake](const QUrl& url) {
        fake->openedUrls.append(url);
        return true;
    };
    p.now = [fake] { return fake->now; };
    // Scripted values are consumed front first, and once they run out fallbackRandom is returned
    // every time; with {0.2, 0.7} the calls yield 0.2, 0.7, then the fallback.
    p.random = [fake] {
        if (fake->randomValues.empty())
            return fake->fallbackRandom;
        const double value = fake->randomValues.front();
        fake->randomValues.pop_front();
        return value;
    };
    p.beep = [fake] { ++fake->beeps; };
    p.choosePrinter = [fake](QPrinter& printer, int pageCount) {
        // The page count is recorded before answering, whether or not a dialog answer is scripted.
        fake->printDialogPageCounts.append(pageCount);
        // Without a scripted answer the user presses "Drucken" as the dialog offers it.
        return fake->printDialog ? fake->printDialog(printer, pageCount) : true;
    };
    return p;
}

MainWindow& TestWindow::create() {
    // Each window gets a fresh Platform, yet through the shared fake it sees the same scripted
    // answers.
    m_window = std::make_unique<MainWindow>(m_store, m_prompt, platform());
    return *m_window;
}

void TestWindow::destroy() {
    m_window.reset();
}

MainWindow& TestWindow::restart() {
    // The window's own exit handling runs before it is destroyed. The new window then opens on the
    // same store, which acts like a program restart.
    if (m_window)
        m_window->cmd_Ende_Click();
    destroy();
    return create();
}

// Writes tips under keys Tip0, Tip1, … in list order in the Tip group of the store.
void TestWindow::storeTips(const QStringList& tips) {
    for (int i = 0; i < tips.size(); ++i)
        m_store.write(QStringLiteral("Tip"), QStringLiteral("Tip%1").arg(i), tips.at(i));
}

// Collects the display text of column 0 for every row, in model order.
QStringList listTexts(const QListView* view) {
    QStringList texts;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    return texts;
}

namespace {

// Logs a warning and returns null when no child has that name, so construction goes on and the log
// lists each missing control.
template <typename T> T* named(QObject* root, const QString& name) {
    T* found = root->findChild<T*>(name);
    if (!found)
        qWarning("control %s not found", qPrintable(name));
    return found;
}

// Fills target[i] from the child named "name(i)" for every index of the array except those in
// skip. Those slots keep whatever they already held; txt_TipEingabe, for example, leaves slot 6
// unset.
template <typename T, size_t N>
void namedArray(QObject* root, std::array<T*, N>& target, const char* name, std::initializer_list<int> skip = {}) {
    for (int i = 0; i < int(N); ++i) {
        if (std::find(skip.begin(), skip.end(), i) == skip.end())
            target[size_t(i)] =
                named<T>(root, QString::fromUtf8(name) + QLatin1Char('(') + QString::number(i) + QLatin1Char(')'));
    }
}

} // namespace

MainWindowControls::MainWindowControls(MainWindow& w) {
    tipPanel = named<TipPanel>(&w, QStringLiteral("Frame2"));
    drawPanel = named<DrawPanel>(&w, QStringLiteral("Frame1"));
    archivePanel = named<ArchivePanel>(&w, QStringLiteral("Frame3"));
    // Frame1 to Frame3 are aliases of the three panels found above.
    Frame1 = drawPanel;
    Frame2 = tipPanel;
    Frame3 = archivePanel;
    Frame_Archiv = named<QGroupBox>(&w, QStringLiteral("Frame_Archiv"));
    namedArray(&w, Picture1, "Picture1");
    namedArray(&w, txt_TipEingabe, "txt_TipEingabe", {6});
    // These two are searched only inside the tip panel, not the whole window.
    txt_TipEingabeS = named<QComboBox>(tipPanel, QStringLiteral("txt_TipEingabeS"));
    txt_Superzahl = named<QLabel>(tipPanel, QStringLiteral("txt_Superzahl"));
    namedArray(&w, LabelText, "LabelText", {3});
    namedArray(&w, GeTipt, "GeTipt");
    ticket = named<QWidget>(&w, QStringLiteral("Tippzettel"));
    Liste_Tips = named<QListView>(&w, QStringLiteral("Liste_Tips"));
    Liste_Tips2 = named<QListView>(&w, QStringLiteral("Liste_Tips2"));
    Check_Tauschen = named<QCheckBox>(&w, QStringLiteral("Check_Tauschen"));
    txt_Tipps = named<QLabel>(&w, QStringLiteral("txt_Tipps"));
    cmd_Aufnehmen = named<QPushButton>(&w, QStringLiteral("cmd_Aufnehmen"));
    cmd_Zufall = named<QPushButton>(&w, QStringLiteral("cmd_Zufall"));
    // The object names keep their umlauts, while the member names spell them out.
    cmd_Loeschen = named<QPushButton>(&w, QStringLiteral("cmd_Löschen"));
    cmd_Loeschen1 = named<QPushButton>(&w, QStringLiteral("cmd_Löschen1"));
    cmd_Paste = named<QPushButton>(&w, QStringLiteral("cmd_Paste"));
    cmd_Print = named<QPushButton>(&w, QStringLiteral("cmd_Print"));

    cmd_Ziehung = named<QPushButton>(&w, QStringLiteral("cmd_Ziehung"));
    namedArray(&w, Label3, "Label3", {7});
    namedArray(&w, Label, "Label");
    namedArray(&w, Label_Auswerter, "Label_Auswerter");
    namedArray(&w, cmd_Zeigen, "cmd_Zeigen");
    cmd_Reset = named<QPushButton>(&w, QStringLiteral("cmd_Reset"));
    cmd_Reset2 = named<QPushButton>(&w, QStringLiteral("cmd_Reset2"));
    cmd_Uebernahme = named<QPushButton>(&w, QStringLiteral("cmd_Übernahme"));
    cmd_neu = named<QPushButton>(&w, QStringLiteral("cmd_neu"));
    cmd_PasteAuswertung = named<QPushButton>(&w, QStringLiteral("cmd_PasteAuswertung"));
    cmd_Gewinnklassen = named<QPushButton>(&w, QStringLiteral("cmd_Gewinnklassen"));

    Label2 = named<QLabel>(&w, QStringLiteral("Label2"));
    namedArray(&w, Label4, "Label4");
    txt_Super6 = named<QLineEdit>(&w, QStringLiteral("txt_Super6"));
    txt_Spiel77 = named<QLineEdit>(&w, QStringLiteral("txt_Spiel77"));
    ZiehungDatum = named<QDateEdit>(&w, QStringLiteral("ZiehungDatum"));
    cmd_Load = named<QPushButton>(&w, QStringLiteral("cmd_Load"));
    cmd_Save = named<QPushButton>(&w, QStringLiteral("cmd_Save"));
    alle_Ziehungen = named<QListView>(&w, QStringLiteral("alle_Ziehungen"));
    cmd_ReMore = named<QPushButton>(&w, QStringLiteral("cmd_ReMore"));

    Logo = named<QLabel>(&w, QStringLiteral("Logo"));
    Command1 = named<QPushButton>(&w, QStringLiteral("Command1"));
    cmd_More = named<QPushButton>(&w, QStringLiteral("cmd_More"));
    cmd_Ende = named<QPushButton>(&w, QStringLiteral("cmd_Ende"));

    namedArray(&w, Menue, "Menü");
    Menue_sonstiges = named<QMenu>(&w, QStringLiteral("Menü_sonstiges"));
    Menue_Tools = named<QMenu>(&w, QStringLiteral("Menü_Tools"));
    Menue_Clean = named<QAction>(&w, QStringLiteral("Menü_Clean"));
    namedArray(&w, Menue_TipClean, "Menü_TipClean");
    namedArray(&w, Max_Anzahl, "Max_Anzahl");
    namedArray(&w, ColorTipp, "ColorTipp");
    Zahlen_Ex = named<QAction>(&w, QStringLiteral("Zahlen_Ex"));
    Zahlen_Im = named<QAction>(&w, QStringLiteral("Zahlen_Im"));
    Menue_Ende = named<QAction>(&w, QStringLiteral("Menü_Ende"));
    namedArray(&w, Menue_Sort, "Menü_Sort");
    namedArray(&w, TippEingabe, "TippEingabe");
    namedArray(&w, Menue_Hilfe, "Menü_Hilfe");
    Menue_Info = named<QAction>(&w, QStringLiteral("Menü_Info"));
    Auswertung = named<QAction>(&w, QStringLiteral("Auswertung"));
    zurWebseite = named<QAction>(&w, QStringLiteral("zurWebseite"));
    New_Version = named<QAction>(&w, QStringLiteral("New_Version"));
    Warnung = named<QAction>(&w, QStringLiteral("Warnung"));
    Tool_Loeschen = named<QAction>(&w, QStringLiteral("Tool_Löschen"));
    Tool_Aendern = named<QAction>(&w, QStringLiteral("Tool_Ändern"));
}

MainWindowControls& ui(MainWindow& w) {
    // Keyed by window address and kept for the whole process, so the lookups run once per window.
    static std::map<const MainWindow*, std::unique_ptr<MainWindowControls>> found;
    auto it = found.find(&w);
    if (it == found.end()) {
        it = found.emplace(&w, std::make_unique<MainWindowControls>(w)).first;
        // A later window may come at the same address.
        QObject::connect(&w, &QObject::destroyed, [key = &w] { found.erase(key); });
    }
    // The reference stays valid until that window is destroyed and its entry erased.
    return *it->second;
}

void enableZeigen(MainWindow& w) {
    // Enables every Zeigen button regardless of its current state.
    for (QPushButton* button : ui(w).cmd_Zeigen)
        button->setEnabled(true);
}

// Removes each '&' and resumes the search one position later, so an escaped "&&" keeps one '&':
// "a&&b" becomes "a&b", while "&Ende" becomes "Ende".
QString visibleCaption(QString text) {
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0; at = text.indexOf(QLatin1Char('&'), at + 1))
        text.remove(at, 1);
    return text;
}
