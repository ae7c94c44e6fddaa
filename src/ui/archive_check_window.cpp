/*
 * A window that checks the current tips against the draws stored in the archive between two dates.
 * Prüfen copies the tips and the draws into a shared Pruefung and runs ArchivPruefung::pruefen on
 * a QThread. A timer polls the shared Control every 50 ms for progress. Abbrechen and Escape set
 * the Control's cancel flag, and closing or destroying the window does the same and then waits for
 * the thread. When the thread ends, finish() either reports the cancellation or hands the result
 * to the three table models, which are shown through sort proxies. The tip source is a callback
 * that is called each time the tips are needed.
 */
#include "ui/archive_check_window.h"

#include "app/failure_reason.h"
#include "app/german_date.h"
#include "archive/archive_file.h"
#include "ui/archive_check_class_model.h"
#include "ui/archive_check_hits_model.h"
#include "ui/archive_check_tips_model.h"
#include "ui/prompt.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString Title = QStringLiteral("Tipps gegen das Archiv prüfen");

// A failed archive read gives an empty list, so the window then acts as if no draws were stored.
std::vector<ArchiveRecord> storedRecords() {
    ArchiveFile archive;
    return archive.readAll().value_or(std::vector<ArchiveRecord>{});
}

QGroupBox* framed(const QString& caption, QWidget* content) {
    // The box has no parent here; it is owned once it is added to a splitter.
    auto* box = new QGroupBox(caption);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(content);
    return box;
}

} // namespace

ArchiveCheckWindow::ArchiveCheckWindow(Prompt& prompt, Platform platform, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_prompt(prompt)
    , m_platform(std::move(platform))
    , m_classModel(new ArchiveCheckClassModel(this))
    , m_hitsModel(new ArchiveCheckHitsModel(this))
    , m_tipsModel(new ArchiveCheckTipsModel(this))
    , m_poll(new QTimer(this)) {
    setObjectName(QStringLiteral("Archivpruefung"));
    setWindowTitle(Title);

    auto* range = new QHBoxLayout;
    auto dateField = [this](const char* name) {
        auto* edit = new QDateEdit(this);
        edit->setObjectName(QString::fromUtf8(name));
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        edit->setCalendarPopup(true);
        edit->setMinimumDate(QDate(1601, 1, 1));
        return edit;
    };
    m_von = dateField("dat_Von");
    m_bis = dateField("dat_Bis");
    auto* vonLabel = new QLabel(QStringLiteral("&von"), this);
    vonLabel->setBuddy(m_von);
    auto* bisLabel = new QLabel(QStringLiteral("&bis"), this);
    bisLabel->setBuddy(m_bis);
    m_pruefen = new QPushButton(QStringLiteral("&Prüfen"), this);
    m_pruefen->setObjectName(QStringLiteral("cmd_Pruefen"));
    m_pruefen->setDefault(true);
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    m_abbrechen->setObjectName(QStringLiteral("cmd_Abbrechen"));
    m_abbrechen->setEnabled(false);
    range->addWidget(vonLabel);
    range->addWidget(m_von);
    range->addWidget(bisLabel);
    range->addWidget(m_bis);
    range->addWidget(m_pruefen);
    range->addStretch(1);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("Fortschritt"));
    // Range 0..1 at value 0 shows an empty bar until the first check sets the range to the tip
    // count.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    auto* running = new QHBoxLayout;
    running->addWidget(m_progress, 1);
    running->addWidget(m_abbrechen);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("txt_Status"));
    m_status->setTextFormat(Qt::PlainText);

    auto* classProxy = new QSortFilterProxyModel(this);
    classProxy->setSourceModel(m_classModel);
    m_hitsProxy = new QSortFilterProxyModel(this);
    m_hitsProxy->setSourceModel(m_hitsModel);
    auto* tipsProxy = new QSortFilterProxyModel(this);
    tipsProxy->setSourceModel(m_tipsModel);

    QTableView* classes = table("Tabelle_Klassen", classProxy);
    QTableView* hits = table("Tabelle_Treffer", m_hitsProxy);
    QTableView* tips = table("Tabelle_Tipps", tipsProxy);

    m_csv = new QPushButton(QStringLiteral("Als &CSV speichern…"), this);
    m_csv->setObjectName(QStringLiteral("cmd_CsvSpeichern"));
    m_csv->setEnabled(false);
    auto* hitsBox = new QWidget;
    auto* hitsLayout = new QVBoxLayout(hitsBox);
    hitsLayout->setContentsMargins(0, 0, 0, 0);
    hitsLayout->addWidget(hits, 1);
    hitsLayout->addWidget(m_csv, 0, Qt::AlignRight);

    auto* left = new QSplitter(Qt::Vertical);
    left->addWidget(framed(QStringLiteral("Treffer je Gewinnklasse"), classes));
    left->addWidget(framed(QStringLiteral("je Tipp"), tips));
    auto* split = new QSplitter(Qt::Horizontal, this);
    split->addWidget(left);
    split->addWidget(framed(QStringLiteral("die besten Treffer (Klasse 1 bis 6)"), hitsBox));
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 3);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(range);
    layout->addLayout(running);
    layout->addWidget(m_status);
    layout->addWidget(split, 1);
    resize(1080, 640);

    connect(m_pruefen, &QPushButton::clicked, this, &ArchiveCheckWindow::cmd_Pruefen_Click);
    connect(m_abbrechen, &QPushButton::clicked, this, &ArchiveCheckWindow::cmd_Abbrechen_Click);
    connect(m_csv, &QPushButton::clicked, this, &ArchiveCheckWindow::cmd_CsvSpeichern_Click);
    m_poll->setInterval(50);
    // Reads the worker's atomic counter of finished tips, but only while a check holds a Control.
    // The progress range is the number of tips.
    connect(m_poll, &QTimer::timeout, this, [this] {
        if (m_control)
            m_progress->setValue(int(m_control->done.load(std::memory_order_relaxed)));
    });

    // Read once at construction; later archive changes do not move the dates.
    readArchiveDates();
}

ArchiveCheckWindow::~ArchiveCheckWindow() {
    // The thread is stopped and waited for before it is deleted, so a running QThread is never
    // destroyed.
    stop();
    delete m_thread;
}

QTableView* ArchiveCheckWindow::table(const char* name, QSortFilterProxyModel* proxy) {
    proxy->setSortRole(Qt::UserRole);
    auto* view = new QTableView(this);
    view->setObjectName(QString::fromUtf8(name));
    view->setModel(proxy);
    view->setSortingEnabled(true);
    view->sortByColumn(-1, Qt::AscendingOrder); // the order of the result until a header is clicked
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    // Fixed row heights and widths measured on the visible rows only: the hits table may hold many rows.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed height of one text line plus 6 pixels, so row heights need no measuring.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setResizeContentsPrecision(0);
    view->horizontalHeader()->setStretchLastSection(true);
    return view;
}

void ArchiveCheckWindow::setTipSource(std::function<QStringList()> source) {
    m_tipSource = std::move(source);
    // The status line is refreshed only while idle and before any finished check, so a running
    // check or a shown result keeps its own text.
    if (!isRunning() && !m_pruefung)
        showReady();
}

void ArchiveCheckWindow::setTips(const QStringList& tips) {
    // The lambda holds its own copy of the list, so later changes to the caller's list are not
    // seen.
    setTipSource([tips] { return tips; });
}

QStringList ArchiveCheckWindow::currentTips() const {
    return m_tipSource ? m_tipSource() : QStringList{};
}

void ArchiveCheckWindow::showReady() {
    m_status->setText(QStringLiteral("%1 Tipps stehen zur Prüfung bereit.").arg(currentTips().size()));
}

void ArchiveCheckWindow::tipsChanged() {
    // During a run both flags are set. finish copies the while-running flag into the since-check
    // flag, so a new result is marked as outdated. If the run is cancelled, the since-check flag
    // stays set for the earlier result.
    if (isRunning()) {
        m_tipsChangedWhileRunning = true;
        m_tipsChangedSinceCheck = true;
        return;
    }
    if (m_pruefung) {
        m_tipsChangedSinceCheck = true;
        showResultStatus();
    } else {
        showReady();
    }
}

void ArchiveCheckWindow::showResultStatus() {
    // Needs a result with at least one draw, which cmd_Pruefen_Click makes sure of. The dates come
    // from the first and last draw as drawsOf lists them.
    QString text = QStringLiteral("%1 Tipps mit %2 Ziehungen vom %3 bis %4 verglichen.")
                       .arg(m_pruefung->tips.size())
                       .arg(m_pruefung->draws.size())
                       .arg(GermanDate::shortForm(m_pruefung->draws.front().date),
                            GermanDate::shortForm(m_pruefung->draws.back().date));
    if (m_tipsChangedSinceCheck)
        text += QLatin1Char(' ') + QStringLiteral("Die Tipps wurden seit dieser Prüfung geändert.");
    m_status->setText(text);
}

void ArchiveCheckWindow::readArchiveDates() {
    QDate first;
    QDate last;
    // Takes the widest range of dates, and the loop finds the earliest and latest draw itself
    // without relying on their order.
    for (const ArchivPruefung::Draw& draw :
         ArchivPruefung::drawsOf(storedRecords(), QDate(1, 1, 1), QDate(9999, 12, 31))) {
        if (!first.isValid() || draw.date < first)
            first = draw.date;
        if (!last.isValid() || draw.date > last)
            last = draw.date;
    }
    if (!first.isValid())
        first = last = QDate::currentDate();
    m_von->setDate(first);
    m_bis->setDate(last);
}

void ArchiveCheckWindow::cmd_Pruefen_Click() {
    // Each of the guards below returns before anything is started: a running check, no tips, "von"
    // after "bis", and no draws in the range.
    if (isRunning())
        return;
    const QStringList tips = currentTips();
    if (tips.isEmpty()) {
        m_prompt.show(Message::info(QStringLiteral("Es sind keine Tipps zum Prüfen vorhanden."), Title,
                                    Message::Icon::Exclamation));
        return;
    }
    if (m_von->date() > m_bis->date()) {
        m_prompt.show(Message::info(QStringLiteral("Das Datum „von“ liegt nach dem Datum „bis“."), Title,
                                    Message::Icon::Exclamation));
        return;
    }
    // The worker writes only result, and the GUI thread reads it in finish after the thread has
    // ended.
    auto pruefung = std::make_shared<ArchivPruefung::Pruefung>();
    pruefung->tips = tips;
    pruefung->draws = ArchivPruefung::drawsOf(storedRecords(), m_von->date(), m_bis->date());
    if (pruefung->draws.empty()) {
        m_prompt.show(
            Message::info(QStringLiteral("Im Archiv ist von %1 bis %2 keine Ziehung gespeichert.")
                              .arg(GermanDate::shortForm(m_von->date()), GermanDate::shortForm(m_bis->date())),
                          Title, Message::Icon::Information));
        return;
    }

    // Each run gets a fresh Control, so the cancel flag and the progress of an earlier run do not
    // carry over.
    m_control = std::make_shared<ArchivPruefung::Control>();
    m_progress->setRange(0, int(pruefung->tips.size()));
    m_progress->setValue(0);
    m_status->setText(QStringLiteral("%1 Tipps werden mit %2 Ziehungen verglichen …")
                          .arg(pruefung->tips.size())
                          .arg(pruefung->draws.size()));
    m_tipsChangedWhileRunning = false;
    m_pruefen->setEnabled(false);
    m_abbrechen->setEnabled(true);
    m_abbrechen->setFocus();

    // The worker holds its own reference, so the Control stays alive even after finish resets
    // m_control.
    const std::shared_ptr<ArchivPruefung::Control> control = m_control;
    m_thread = QThread::create([pruefung, control] {
        pruefung->result = ArchivPruefung::pruefen(pruefung->tips, pruefung->draws, control.get());
    });
    // With this as the context object, finish runs on the GUI thread after the worker has
    // returned.
    connect(m_thread, &QThread::finished, this, [this, pruefung] { finish(pruefung); });
    m_thread->start();
    m_poll->start();
}

void ArchiveCheckWindow::finish(const std::shared_ptr<ArchivPruefung::Pruefung>& pruefung) {
    m_poll->stop();
    if (m_thread) {
        // The wait returns at once because the thread has already finished, and it makes the
        // delete below safe.
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    // Without a Control, the poll timer and Abbrechen do nothing.
    m_control.reset();
    m_pruefen->setEnabled(true);
    m_abbrechen->setEnabled(false);
    m_progress->setValue(0);
    // After a cancelled run, the earlier result, its models and the CSV button stay as they were.
    if (pruefung->result.cancelled) {
        m_status->setText(QStringLiteral("Die Prüfung wurde abgebrochen."));
    } else {
        m_progress->setValue(m_progress->maximum());
        m_pruefung = pruefung;
        m_classModel->setPruefung(pruefung);
        m_hitsModel->setPruefung(pruefung);
        m_tipsModel->setPruefung(pruefung);
        // CSV export is offered only when there is at least one best hit.
        m_csv->setEnabled(!pruefung->result.best.empty());
        m_tipsChangedSinceCheck = m_tipsChangedWhileRunning;
        showResultStatus();
    }
    emit checkEnded();
}

void ArchiveCheckWindow::cmd_Abbrechen_Click() {
    if (m_control)
        m_control->cancel = true;
}

void ArchiveCheckWindow::stop() {
    // Sets the cancel flag and blocks until the worker returns. The thread object is kept, to be
    // deleted by finish or the destructor.
    if (!m_thread)
        return;
    m_control->cancel = true;
    m_thread->wait();
}

void ArchiveCheckWindow::cmd_CsvSpeichern_Click() {
    if (!m_pruefung)
        return;
    const QString file =
        m_platform.saveFileName(FileDialogRequest{QStringLiteral("Treffer als CSV speichern"), QDir::currentPath(),
                                                  QStringLiteral("CSV-Datei (*.csv)"), QStringLiteral("Treffer.csv")});
    // An empty name means the dialog was cancelled.
    if (file.isEmpty())
        return;
    // The rows in the order the table shows them.
    std::vector<int> rows;
    rows.reserve(size_t(m_hitsProxy->rowCount()));
    for (int r = 0; r < m_hitsProxy->rowCount(); ++r)
        rows.push_back(m_hitsProxy->mapToSource(m_hitsProxy->index(r, 0)).row());
    const QByteArray content = ArchivPruefung::hitsCsv(m_pruefung->result, m_pruefung->draws, m_pruefung->tips, rows);
    // QSaveFile replaces the target only on commit, so a failed write leaves an existing file
    // unchanged.
    QSaveFile output(file);
    if (!output.open(QIODevice::WriteOnly) || output.write(content) != content.size() || !output.commit())
        m_prompt.show(Message::info(
            QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2")
                .arg(QDir::toNativeSeparators(file), FailureReason::forFileWrite(file, output.errorString())),
            Title, Message::Icon::Critical));
}

void ArchiveCheckWindow::closeEvent(QCloseEvent* event) {
    // Closing blocks until a running check has stopped.
    stop();
    QWidget::closeEvent(event);
}

void ArchiveCheckWindow::keyPressEvent(QKeyEvent* event) {
    // Escape without modifiers cancels a running check and otherwise closes the window. Every
    // other key goes to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (isRunning())
            cmd_Abbrechen_Click();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}
