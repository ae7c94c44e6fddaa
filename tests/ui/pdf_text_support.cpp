/*
 * Extracts the text runs of each page from a PDF held in memory. objects() splits the file into
 * numbered objects and inflates Flate streams. pdfText then finds the page objects and builds a
 * glyph map for each font in a page's /Resources from its /ToUnicode CMap through toUnicode(). It
 * walks the tokens of the /Contents stream and yields one PdfText per BT..ET block, placed by that
 * block's first Td and filled from hex Tj strings decoded with the font chosen by Tf.
 */
#include "pdf_text_support.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// One indirect object: its dictionary text, and the stream data when the object has one.
struct PdfObject {
    QByteArray dictionary;
    QByteArray stream; // inflated when the object says FlateDecode
};

QByteArray inflate(const QByteArray& deflated) {
    // qUncompress wants the expected size in front, big-endian; it grows its buffer as needed.
    QByteArray prefixed("\x00\x00\x10\x00", 4);
    prefixed += deflated;
    // qUncompress returns an empty array when the data cannot be inflated, so a broken stream
    // reads as empty.
    return qUncompress(prefixed);
}

// Splits the file into objects keyed by object number, pairing each "N 0 obj" header with the next
// "endobj"; a later object with the same number replaces an earlier one.
QHash<int, PdfObject> objects(const QByteArray& pdf) {
    QHash<int, PdfObject> result;
    static const QRegularExpression start(QStringLiteral("(\\d+) 0 obj\\b"));
    // Latin-1 maps each byte to one character, so match positions in the string are byte offsets
    // into pdf.
    const QString latin = QString::fromLatin1(pdf);
    auto match = start.globalMatch(latin);
    while (match.hasNext()) {
        const QRegularExpressionMatch m = match.next();
        const qsizetype begin = m.capturedEnd();
        const qsizetype end = pdf.indexOf("endobj", begin);
        // A header without a following endobj ends the scan.
        if (end < 0)
            break;
        const QByteArray body = pdf.mid(begin, end - begin);
        PdfObject object;
        const qsizetype streamAt = body.indexOf("stream");
        if (streamAt < 0) {
            object.dictionary = body;
        } else {
            object.dictionary = body.left(streamAt);
            // Data starts after the six letters of "stream" and the line end that follows it, CRLF
            // or LF.
            qsizetype data = streamAt + 6;
            if (body.mid(data, 2) == "\r\n")
                data += 2;
            else if (body.at(data) == '\n')
                ++data;
            const qsizetype dataEnd = body.indexOf("endstream", data);
            QByteArray raw = body.mid(data, dataEnd - data);
            object.stream = object.dictionary.contains("/FlateDecode") ? inflate(raw) : raw;
        }
        result.insert(m.captured(1).toInt(), object);
    }
    return result;
}

// Finds "key N 0 R" and returns N, or -1 when absent; all.value(-1) then gives an empty object, so
// a missing reference yields no fonts, no glyph map or no content.
int reference(const QByteArray& dictionary, const char* key) {
    const QRegularExpression ref(QStringLiteral("%1\\s+(\\d+)\\s+0\\s+R").arg(QString::fromLatin1(key)));
    const QRegularExpressionMatch m = ref.match(QString::fromLatin1(dictionary));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Reads the hex as big-endian UTF-16 code units of two bytes each; an odd trailing byte is
// dropped.
QString fromHex(const QByteArray& hex) {
    QString text;
    const QByteArray bytes = QByteArray::fromHex(hex);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1]))));
    return text;
}

// Glyph → text of a ToUnicode map (bfchar, and bfrange in both of its forms).
QHash<int, QString> toUnicode(const QByteArray& cmap) {
    QHash<int, QString> glyphs;
    const QString text = QString::fromLatin1(cmap);
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    static const QRegularExpression sections(QStringLiteral("begin(bfrange|bfchar)(.*?)end\\1"),
                                             QRegularExpression::DotMatchesEverythingOption);
    auto section = sections.globalMatch(text);
    while (section.hasNext()) {
        const QRegularExpressionMatch s = section.next();
        const bool range = s.captured(1) == QStringLiteral("bfrange");
        for (const QString& line : s.captured(2).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            QList<QByteArray> values;
            auto v = hex.globalMatch(line);
            while (v.hasNext())
                values.append(v.next().captured(1).toLatin1());
            // A bfchar line holds one glyph code and its text.
            if (!range && values.size() == 2) {
                glyphs.insert(values[0].toInt(nullptr, 16), fromHex(values[1]));
            } else if (range && values.size() >= 3) {
                const int low = values[0].toInt(nullptr, 16);
                const int high = values[1].toInt(nullptr, 16);
                // The array form lists one text per glyph, taken in order from the third value on.
                if (line.contains(QLatin1Char('['))) {
                    for (int g = low; g <= high && 2 + g - low < values.size(); ++g)
                        glyphs.insert(g, fromHex(values[2 + g - low]));
                } else {
                    // The plain form raises the last code unit by one per glyph: <0003> <0005>
                    // <0041> maps 3, 4 and 5 to A, B and C.
                    const QString first = fromHex(values[2]);
                    for (int g = low; g <= high && !first.isEmpty(); ++g) {
                        QString mapped = first;
                        mapped.back() = QChar(char16_t(first.back().unicode() + (g - low)));
                        glyphs.insert(g, mapped);
                    }
                }
            }
        }
    }
    return glyphs;
}

} // namespace

QList<PdfPage> pdfText(const QByteArray& pdf) {
    const QHash<int, PdfObject> all = objects(pdf);
    QList<int> pageIds;
    for (auto it = all.begin(); it != all.end(); ++it) {
        // The lookahead keeps the /Pages tree node out; pages are then taken in object-number
        // order.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        if (QString::fromLatin1(it->dictionary).contains(page))
            pageIds.append(it.key());
    }
    std::sort(pageIds.begin(), pageIds.end());

    QList<PdfPage> pages;
    for (const int id : pageIds) {
        const PdfObject& page = all.value(id);
        // The fonts of the page's resources by their names, each with its glyph map.
        QHash<QByteArray, QHash<int, QString>> fonts;
        const QByteArray resources = all.value(reference(page.dictionary, "/Resources")).dictionary;
        static const QRegularExpression fontEntry(QStringLiteral("/(F\\d+)\\s+(\\d+)\\s+0\\s+R"));
        auto f = fontEntry.globalMatch(QString::fromLatin1(resources));
        while (f.hasNext()) {
            const QRegularExpressionMatch m = f.next();
            // Each font entry's object is followed to its /ToUnicode stream, which is parsed into
            // that font's glyph map.
            const int map = reference(all.value(m.captured(2).toInt()).dictionary, "/ToUnicode");
            fonts.insert(m.captured(1).toLatin1(), toUnicode(all.value(map).stream));
        }

        PdfPage texts;
        const QByteArray content = all.value(reference(page.dictionary, "/Contents")).stream;
        QList<QByteArray> operands;
        QHash<int, QString> font;
        bool inText = false;
        bool placed = false;
        PdfText current;
        // simplified() turns every run of whitespace into one blank, so splitting on a blank
        // yields the tokens.
        for (const QByteArray& token : content.simplified().split(' ')) {
            if (token == "BT") {
                inText = true;
                placed = false;
                current = PdfText{};
            } else if (token == "ET") {
                if (inText && !current.text.isEmpty())
                    texts.append(current);
                inText = false;
            } else if (token == "Tf" && operands.size() >= 2) {
                // The font name operand carries a leading '/', which is dropped for the lookup.
                font = fonts.value(operands[operands.size() - 2].mid(1));
            } else if (token == "Td" && operands.size() >= 2 && inText && !placed) {
                current.x = operands[operands.size() - 2].toDouble();
                current.y = operands[operands.size() - 1].toDouble();
                placed = true;
            } else if (token == "Tj" && !operands.isEmpty() && operands.last().startsWith('<')) {
                const QByteArray hex = operands.last().mid(1, operands.last().size() - 2);
                for (qsizetype i = 0; i + 4 <= hex.size(); i += 4) {
                    const QString glyph = font.value(hex.mid(i, 4).toInt(nullptr, 16));
                    // Qt maps the blank's glyph to a tab.
                    current.text += glyph == QStringLiteral("\t") ? QStringLiteral(" ") : glyph;
                }
            }
            // Operators start with a letter and clear the operand stack; numbers, names and
            // strings are kept as operands for the next operator.
            if (token == "BT" || token == "ET" || token == "Tf" || token == "Td" || token == "Tj" ||
                (!token.isEmpty() && token.at(0) >= 'a' && token.at(0) <= 'z') ||
                (!token.isEmpty() && token.at(0) >= 'A' && token.at(0) <= 'Z'))
                operands.clear();
            else
                operands.append(token);
        }
        pages.append(texts);
    }
    return pages;
}
