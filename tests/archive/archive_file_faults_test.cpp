/*
 * Tests how the archive code copes with file system faults: a save cut short by a full disk, and a
 * folder standing where the archive file should be. Each test seeds lotto.sav in the fixture's
 * temporary directory, calls the save or ArchiveFile code, and then checks the recorded message
 * boxes and the exact bytes left on disk.
 */
#include "archive/archive_file.h"
#include "archive/load_save.h"

#include "archive_fixture_support.h"
#include "file_size_cap.h"
#include "record_bytes.h"

#include <QDir>

namespace {

using RecordBytes::ole;
using RecordBytes::record;

const QDate Saturday(2026, 12, 5);
const std::array<QString, 8> TypedDraw = {"03", "11", "17", "28", "40", "49", "05", "3"};

TEST_F(ArchiveTest, AppendCutOffByAFullDiskLeavesNoScrap) {
    const QByteArray stored = record({1, 2, 3, 4, 5, 6, 7, 0}, ole(QDate(1955, 10, 9))) +
                              record({9, 8, 7, 6, 5, 4, 3, 2}, ole(QDate(2026, 11, 28)));
    // The save is tried twice: once on a clean archive and once with 13 stray bytes after the last
    // whole record, which is less than one 40-byte record.
    for (const QByteArray& tail : {QByteArray(), QByteArray(13, '\x7f')}) {
        SCOPED_TRACE(tail.size());
        writeArchive(stored + tail);
        {
            // Room for part of the new record only.
            const FileSizeCap cap(2 * 40 + 17);
            // The cap is 2 × 40 + 17 = 97 bytes. With the 13-byte tail the file already holds 93
            // of them, so only 4 more fit. In both rounds the file is expected to end as the two
            // records alone, so the tail is gone as well.
            ASSERT_TRUE(cap.ok());
            const auto outcome =
                LoadSave::Ziehung_Speichern(Saturday, drawTexts(TypedDraw, "012345", "0123456"), ask());
            EXPECT_FALSE(outcome.written);
        }
        // Exactly one box is expected, and it names the full disk.
        const auto shown = takeShown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shown[0].text.contains("Der Datenträger ist voll.")) << shown[0].text.toStdString();
        EXPECT_EQ(archive().toHex(' '), stored.toHex(' '));
        EXPECT_EQ(LoadSave::Archiv_Auflisten().count, 2);
    }
}

// A directory is created at the archive path. Opening it must call it a folder and not report
// refused access, and remove() must fail without touching the directory.
TEST_F(ArchiveTest, AFolderNamedLikeTheArchiveIsCalledAFolder) {
    ASSERT_TRUE(QDir().mkdir(archivePath()));
    {
        ArchiveFile file;
        EXPECT_FALSE(file.isReadable());
        ASSERT_TRUE(file.failure().has_value());
        EXPECT_TRUE(file.failure()->description.contains("Das ist ein Ordner, keine Datei."))
            << file.failure()->description.toStdString();
        EXPECT_FALSE(file.failure()->description.contains("Zugriff verweigert"));
    }
    const auto removal = ArchiveFile::remove();
    ASSERT_TRUE(removal.has_value());
    EXPECT_TRUE(removal->description.contains("Das ist ein Ordner, keine Datei."))
        << removal->description.toStdString();
    EXPECT_TRUE(QFileInfo(archivePath()).isDir());
}

} // namespace
