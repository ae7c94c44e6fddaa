#include "ui/test_window_support.h"

#include <QDir>
#include <QListView>

TestWindow::TestWindow() {
    m_oldCwd = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
    m_storePath = m_dir.filePath(QStringLiteral("store.sqlite"));
    m_store.open(m_storePath);
}

TestWindow::~TestWindow() {
    destroy();
    m_store.close();
    QDir::setCurrent(m_oldCwd);
}

Platform TestWindow::platform() {
    Platform p;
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
    p.openUrl = [fake](const QUrl& url) {
        fake->openedUrls.append(url);
        return true;
    };
    p.now = [fake] { return fake->now; };
    p.random = [fake] {
        if (fake->randomValues.empty())
            return fake->fallbackRandom;
        const double value = fake->randomValues.front();
        fake->randomValues.pop_front();
        return value;
    };
    p.beep = [fake] { ++fake->beeps; };
    p.choosePrinter = [fake](QPrinter& printer, int pageCount) {
        fake->printDialogPageCounts.append(pageCount);
        return fake->printDialog ? fake->printDialog(printer, pageCount) : false;
    };
    return p;
}

MainWindow& TestWindow::create() {
    m_window = std::make_unique<MainWindow>(m_store, m_prompt, platform());
    return *m_window;
}

void TestWindow::destroy() {
    m_window.reset();
}

MainWindow& TestWindow::restart() {
    if (m_window)
        m_window->cmd_Ende_Click();
    destroy();
    return create();
}

void TestWindow::storeTips(const QStringList& tips) {
    for (int i = 0; i < tips.size(); ++i)
        m_store.write(QStringLiteral("Tip"), QStringLiteral("Tip%1").arg(i), tips.at(i));
}

QStringList listTexts(const QListView* view) {
    QStringList texts;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts.append(model->index(row, 0).data().toString());
    return texts;
}
