#include "ui/main_window.h"

void MainWindow::connectInfoHandlers() {}
