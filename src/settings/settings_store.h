#pragma once

#include "app/failure_reason.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class PreparedStatement;

// The per-user store of text values by section and key (application "Lotto").
// One table; a section enumerates in insertion order and a rewritten key keeps its place.
class SettingsStore {
public:
    using Entry = QPair<QString, QString>;

    // The program's mark in the file header and the version of the table layout it writes.
    static constexpr int ApplicationId = 0x51426C6B; // "QBlk"
    static constexpr int LayoutVersion = 1;
    // How long a change waits for another program that holds the file.
    static constexpr int DefaultBusyTimeoutMs = 3000;

    struct OpenResult {
        bool ok = false;
        // Another program holds the file: nothing was opened and nothing changed on disk.
        bool busy = false;
        // The store can only be read (read-only file or folder, or made by a newer version).
        bool readOnly = false;
        // The file carries the program's mark with a newer layout version.
        bool newerVersion = false;
        // Set when a file that is not this program's store was moved out of the way: where it now is.
        std::optional<QString> keptAside;
        // German reason of the failure, empty when there was none.
        QString error;
    };

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the store file. A file that is no database, is damaged or is another
    // program's database is renamed, never overwritten, and a fresh store is created in its place.
    // A file another program holds is left alone (result.busy). If no file can be used at all the
    // store lives in memory for this run.
    OpenResult open(const QString& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const { return m_readOnly; }
    QString path() const { return m_path; }
    // Takes effect at the next open().
    void setBusyTimeout(int milliseconds) { m_busyTimeoutMs = milliseconds; }

    // The per-user location of the store file.
    static QString defaultPath();

    QString read(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    bool contains(const QString& section, const QString& key) const;
    bool write(const QString& section, const QString& key, const QString& value);
    bool remove(const QString& section);
    bool remove(const QString& section, const QString& key);
    QList<Entry> entries(const QString& section) const;
    // The entries of `section` in the order entries() gives, each key as its UTF-8 bytes: for
    // callers that read thousands of keys only to pick the few they care about.
    void forEachEntry(const QString& section,
                      const std::function<void(QByteArrayView key, QString value)>& visit) const;

    // The entries of a section as stored: keys and values as UTF-8 bytes, end to end in one buffer.
    // For the reads of thousands of entries, which then make only the strings they keep.
    class RawEntries {
    public:
        qsizetype size() const { return qsizetype(m_ends.size() / 2); }
        QByteArrayView key(qsizetype i) const { return field(2 * size_t(i)); }
        QByteArrayView value(qsizetype i) const { return field(2 * size_t(i) + 1); }

    private:
        friend class SettingsStore;
        QByteArrayView field(size_t f) const {
            const size_t start = f == 0 ? 0 : m_ends[f - 1];
            return QByteArrayView(m_bytes.data() + start, qsizetype(m_ends[f] - start));
        }
        std::string m_bytes;
        std::vector<size_t> m_ends; // where each key and each value ends
    };
    RawEntries rawEntries(const QString& section) const;

    // rawEntries() for a read that may fail quietly: nothing when the store does not give every
    // row at once (no failure reported, no second try); the caller reads again to report it.
    std::optional<RawEntries> tryRawEntries(const QString& section) const;
    // How often a change of `section` went through this store object, tried or done, stored or
    // rolled back, or a file was opened: equal counts mean this store changed nothing there in
    // between.
    qint64 changeCount(const QString& section) const;
    int count(const QString& section) const;

    // Tip keys: "Tip" followed by a decimal index without leading zeros.
    // The first index 0..N (N = entries of the section) whose key is missing or holds the empty text.
    int firstFreeTipIndex(const QString& section) const;
    // Deletes the key with the lowest index 0..maxIndex whose value reads as `text` (a missing key
    // reads as the empty text). Returns the deleted key, or nothing when none matched or it did not exist.
    std::optional<QString> removeLowestTip(const QString& section, const QString& text, int maxIndex);

    // Changes that hold only while the store still is as the caller last saw it: another running
    // copy of the program may have changed it since.
    enum class Checked { Done, Changed, Failed };
    // Writes `value` under `key` when the key is missing or holds the empty text; Changed when it
    // holds another value, which stays.
    Checked writeIfFree(const QString& section, const QString& key, const QString& value);
    // Deletes `key` while it holds `value`; Changed when it is missing or holds another value.
    Checked removeIfHolding(const QString& section, const QString& key, const QString& value);

    // A number that changes whenever another connection (another running copy) has stored a
    // change; the store's own changes leave it as it is. Nothing when it cannot be read.
    std::optional<qint64> dataVersion() const;

    // Called with the German reason when a change could not be stored (the file stayed locked by
    // another program past the wait, the disk is full, the store is read-only, …). Nothing stored
    // before is lost. A read that fails (the file held past the wait even for reading) is tried
    // once more and then reported the same way: the caller gets the default, but not silently.
    void setWriteFailureHandler(std::function<void(const QString&)> handler) { m_onWriteFailure = std::move(handler); }
    const std::function<void(const QString&)>& writeFailureHandler() const { return m_onWriteFailure; }
    // The cause of the last failed change.
    FailureReason::Cause lastFailure() const { return m_lastFailure; }

    // Bulk writes in one transaction; rolled back unless commit() is called. commit() stores all
    // or nothing: after a failed write inside, it rolls back and returns false. Within another
    // transaction it joins that one.
    class Transaction {
    public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        bool commit();

    private:
        SettingsStore& m_store;
        bool m_active = false;
        // Inside another transaction: that one stores or drops this one's writes.
        bool m_nested = false;
        // Could not begin: every write in its scope is refused.
        bool m_refused = false;
        int m_failuresAtBegin = 0;
    };

private:
    // Every statement the store runs, prepared once per connection.
    enum class Sql {
        Read,
        Contains,
        Write,
        RemoveSection,
        RemoveKey,
        Entries,
        Count,
        UsedTipKeys,
        FirstMissingTip,
        LowestEmptyTip,
        LowestTipWithText,
        WriteIfFree,
        RemoveIfHolding,
        DataVersion,
        Begin,
        Commit,
        Rollback,
        Total
    };
    friend class PreparedStatement;
    sqlite3_stmt* statement(Sql which) const;
    bool runOnce(Sql which);
    // Steps a reading statement; a file held past the wait is tried once more, then reported.
    int stepRead(PreparedStatement& st, bool first = true) const;
    std::optional<RawEntries> scanEntries(const QString& section, bool report) const;
    Checked finishChecked(int stepResult);

    enum class Opened { Ok, ReadOnly, Newer, Busy, Foreign, Unusable };
    Opened openFile(const QString& path, bool readOnly, bool immutable, QString* error);
    Opened identify(QString* error);
    void finalizeStatements();
    bool finish(int stepResult);
    bool fail(FailureReason::Cause cause, const QString& reason) const;
    bool refuseWhenReadOnly();
    bool refuseInFailedTransaction();

    sqlite3* m_db = nullptr;
    QString m_path;
    bool m_readOnly = false;
    bool m_newerVersion = false;
    int m_busyTimeoutMs = DefaultBusyTimeoutMs;
    // Counts the files opened, so that versions of two connections never compare equal.
    qint64 m_opened = 0;
    mutable int m_failures = 0;
    // Transactions alive that could not begin.
    int m_refusedTransactions = 0;
    mutable FailureReason::Cause m_lastFailure = FailureReason::Cause::None;
    mutable std::array<sqlite3_stmt*, size_t(Sql::Total)> m_statements{};
    // The size of the last raw read, reserved for the next: growing the buffers row by row moves
    // a list of 30,000 tips about twenty times.
    QHash<QString, qint64> m_sectionChanges;
    mutable size_t m_rawBytesHint = 0;
    mutable size_t m_rawFieldsHint = 0;
    std::function<void(const QString&)> m_onWriteFailure;
};
