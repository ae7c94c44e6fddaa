#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text of a PDF as Qt's PDF engine writes it: per page, each piece of text drawn on its own
// (one BT … ET block) with where it starts. Enough to read back what the program printed; no
// general PDF reader.
struct PdfText {
    qreal x = 0; // start of the baseline in the page's text space
    qreal y = 0;
    QString text;
};
using PdfPage = QList<PdfText>;

// Empty when `pdf` holds no page this reader understands.
QList<PdfPage> pdfText(const QByteArray& pdf);
