#include "ui/main_window.h"

void MainWindow::connectDrawHandlers() {}

void MainWindow::cmd_Ziehung_Click() {}

void MainWindow::Ziehung_Leeren() {}
