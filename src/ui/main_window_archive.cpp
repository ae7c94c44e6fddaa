#include "ui/main_window.h"

#include <QFileInfo>

void MainWindow::connectArchiveHandlers() {}

int MainWindow::Archiv_Auflisten() {
    const QFileInfo file(QStringLiteral("lotto.sav"));
    return file.exists() ? int(file.size() / 40) : 0;
}
