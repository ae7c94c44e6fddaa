#pragma once

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

struct sqlite3;

// The per-user store of text values by section and key (application "Lotto").
// One table; a section enumerates in insertion order and a rewritten key keeps its place.
class SettingsStore {
public:
    using Entry = QPair<QString, QString>;

    struct OpenResult {
        bool ok = false;
        // Set when an unreadable file was moved out of the way: where the old file now is.
        std::optional<QString> keptAside;
        QString error;
    };

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Opens (or creates) the store file. A file that is not a readable store is renamed, never
    // overwritten, and a fresh store is created in its place. If no file can be used at all the
    // store lives in memory for this run.
    OpenResult open(const QString& path);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    QString path() const { return m_path; }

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
    int count(const QString& section) const;

    // Tip keys: "Tip" followed by a decimal index without leading zeros.
    // The first index 0..N (N = entries of the section) whose key is missing or holds the empty text.
    int firstFreeTipIndex(const QString& section) const;
    // Deletes the key with the lowest index 0..maxIndex whose value reads as `text` (a missing key
    // reads as the empty text). Returns the deleted key, or nothing when none matched or it did not exist.
    std::optional<QString> removeLowestTip(const QString& section, const QString& text, int maxIndex);

    // Called with the database's error text when a change could not be written (the file stayed
    // locked by another program past the wait, the disk is full, …). Nothing stored before is lost.
    void setWriteFailureHandler(std::function<void(const QString&)> handler) { m_onWriteFailure = std::move(handler); }

    // Bulk writes in one transaction; rolled back unless commit() is called.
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
    };

private:
    bool exec(const char* sql) const;
    bool openFile(const QString& path, QString* error);
    bool finish(int stepResult);

    sqlite3* m_db = nullptr;
    QString m_path;
    std::function<void(const QString&)> m_onWriteFailure;
};
