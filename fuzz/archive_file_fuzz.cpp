// The archive operations over an arbitrary lotto.sav: listing, loading, statistics and saving.
#include "archive/load_save.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>

// Runs once per fuzzer process. The directory is static, so it lives for the whole run. Making it
// the working directory means the relative name "lotto.sav" written for each input resolves inside
// it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        // The inner scope closes the QFile in its destructor, so every input byte is on disk
        // before the archive functions read the file.
        QFile file(QStringLiteral("lotto.sav"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    // Answers any Yes/No question with Yes and any other message with Ok, so loading and saving
    // never wait for a user.
    const auto answerYes = [](const Message& message) {
        return message.buttons == Message::Buttons::YesNo ? Message::Button::Yes : Message::Button::Ok;
    };

    const LoadSave::Listing listing = LoadSave::Archiv_Auflisten();
    // The listing must count whole 40-byte records, capped at 32767. For example, 100 bytes give 2
    // records, and the trailing 20 bytes are not counted.
    if (listing.count != int(qMin<size_t>(size / 40, 32767)))
        __builtin_trap();
    (void)LoadSave::Zahlen_Statistik();
    // Only the first valid listed date is loaded; dates made invalid by damaged bytes are skipped.
    for (const QDate& date : listing.dates) {
        if (date.isValid()) {
            (void)LoadSave::Ziehung_Laden(date, answerYes);
            break;
        }
    }
    // Saving a new date appends exactly one record after the whole ones, or refuses when full.
    LoadSave::DrawTexts draw;
    for (int i = 0; i < 8; ++i)
        draw.zahlen[i] = QString::number(i + 1);
    draw.super6 = QStringLiteral("123456");
    draw.spiel77 = QStringLiteral("1234567");
    // The date is 1601-01-01 plus the input size modulo 3,000,000 days. For example, a size of 80
    // gives 1601-03-22.
    const auto outcome =
        LoadSave::Ziehung_Speichern(QDate(1601, 1, 1).addDays(qint64(size % 3000000)), draw, answerYes);
    // A save reported as written must leave at least the whole records. For example, an input of
    // 100 bytes must leave a file of at least 80 bytes.
    const qint64 after = QFile(QStringLiteral("lotto.sav")).size();
    if (outcome.written && after < qint64(size / 40 * 40))
        __builtin_trap();
    return 0;
}
