#include "settings/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace {

// Statement with automatic finalize.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (db && sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    void bind(int index, const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, int value) { sqlite3_bind_int(m_stmt, index, value); }
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE; }
    QString text(int column) const {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
    }
    int integer(int column) const { return sqlite3_column_int(m_stmt, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Only keys written the canonical way ("Tip7", never "Tip07" or "Tip7x") count as index keys.
constexpr const char* kTipIndex = "CAST(substr(key, 4) AS INTEGER)";

QString freeAsideName(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = path + QStringLiteral(".defekt-") + stamp;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".defekt-") + stamp + QLatin1Char('-') + QString::number(n);
    return candidate;
}

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::~SettingsStore() {
    close();
}

QString SettingsStore::defaultPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.config/Quotenblick");
    return dir + QStringLiteral("/lotto-einstellungen.sqlite");
}

bool SettingsStore::openFile(const QString& path, QString* error) {
    const QByteArray name = path.toUtf8();
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    // A second instance may hold the file for a moment: wait instead of failing at once.
    sqlite3_busy_timeout(m_db, 3000);
    // Reading the schema is what detects a file that is not a database or is damaged.
    const bool usable = exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL") &&
                        exec("CREATE TABLE IF NOT EXISTS entries ("
                             " section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
                             " UNIQUE(section, key))") &&
                        exec("SELECT count(*) FROM entries");
    if (!usable) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_close(m_db);
        m_db = nullptr;
        return false;
    }
    return true;
}

SettingsStore::OpenResult SettingsStore::open(const QString& path) {
    close();
    OpenResult result;
    m_path = path;
    QDir().mkpath(QFileInfo(path).absolutePath());

    QString error;
    if (openFile(path, &error)) {
        result.ok = true;
        return result;
    }
    result.error = error;

    // Keep the unreadable file (and its journal files) aside under a new name; never overwrite it.
    if (QFileInfo::exists(path)) {
        const QString aside = freeAsideName(path);
        if (QFile::rename(path, aside)) {
            for (const char* suffix : {"-wal", "-shm"}) {
                const QString extra = path + QLatin1String(suffix);
                if (QFileInfo::exists(extra))
                    QFile::rename(extra, aside + QLatin1String(suffix));
            }
            result.keptAside = aside;
            if (openFile(path, &error)) {
                result.ok = true;
                return result;
            }
        }
    }
    // Nothing usable on disk: run on a store in memory rather than not at all.
    m_path.clear();
    result.ok = openFile(QStringLiteral(":memory:"), &error);
    if (!result.ok)
        result.error = error;
    return result;
}

void SettingsStore::close() {
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

bool SettingsStore::finish(int result) {
    if (result == SQLITE_DONE)
        return true;
    if (m_onWriteFailure)
        m_onWriteFailure(QString::fromUtf8(sqlite3_errmsg(m_db)));
    return false;
}

bool SettingsStore::exec(const char* sql) const {
    return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString SettingsStore::read(const QString& section, const QString& key, const QString& defaultValue) const {
    Statement st(m_db, "SELECT value FROM entries WHERE section = ?1 AND key = ?2");
    if (!st.ok())
        return defaultValue;
    st.bind(1, section);
    st.bind(2, key);
    if (st.step() == SQLITE_ROW)
        return st.text(0);
    return defaultValue;
}

bool SettingsStore::contains(const QString& section, const QString& key) const {
    Statement st(m_db, "SELECT 1 FROM entries WHERE section = ?1 AND key = ?2");
    if (!st.ok())
        return false;
    st.bind(1, section);
    st.bind(2, key);
    return st.step() == SQLITE_ROW;
}

bool SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    // An existing key is updated in place, so it keeps its position in the section.
    Statement st(m_db, "INSERT INTO entries(section, key, value) VALUES (?1, ?2, ?3)"
                       " ON CONFLICT(section, key) DO UPDATE SET value = excluded.value");
    if (!st.ok())
        return false;
    st.bind(1, section);
    st.bind(2, key);
    st.bind(3, value);
    return finish(st.step());
}

bool SettingsStore::remove(const QString& section) {
    Statement st(m_db, "DELETE FROM entries WHERE section = ?1");
    if (!st.ok())
        return false;
    st.bind(1, section);
    return finish(st.step());
}

bool SettingsStore::remove(const QString& section, const QString& key) {
    Statement st(m_db, "DELETE FROM entries WHERE section = ?1 AND key = ?2");
    if (!st.ok())
        return false;
    st.bind(1, section);
    st.bind(2, key);
    return finish(st.step());
}

QList<SettingsStore::Entry> SettingsStore::entries(const QString& section) const {
    QList<Entry> result;
    // Read in table order: through the index every row needs a look-up and a sort afterwards, which
    // is several times slower for the tips, nearly the whole table.
    Statement st(m_db, "SELECT key, value FROM entries NOT INDEXED WHERE section = ?1 ORDER BY rowid");
    if (!st.ok())
        return result;
    st.bind(1, section);
    while (st.step() == SQLITE_ROW)
        result.append({st.text(0), st.text(1)});
    return result;
}

int SettingsStore::count(const QString& section) const {
    Statement st(m_db, "SELECT count(*) FROM entries WHERE section = ?1");
    if (!st.ok())
        return 0;
    st.bind(1, section);
    return st.step() == SQLITE_ROW ? st.integer(0) : 0;
}

int SettingsStore::firstFreeTipIndex(const QString& section) const {
    // The first index that no canonical key with a non-empty value uses. With r such keys it is at
    // most r, so it lies within 0..N as a key-by-key search from 0 would find it. One plain scan:
    // working out the gap in SQL took tens of milliseconds at 30,000 tips. The tips make up nearly
    // the whole table, so reading it in order beats a value look-up for every key of the index.
    Statement st(m_db, "SELECT key FROM entries NOT INDEXED WHERE section = ?1 AND value <> ''");
    if (!st.ok())
        return 0;
    st.bind(1, section);
    std::vector<qsizetype> indexes;
    while (st.step() == SQLITE_ROW) {
        const QString key = st.text(0);
        // "Tip" and a decimal index without leading zeros ("Tip7", never "Tip07" or "Tip7x").
        const qsizetype digits = key.size() - 3;
        if (!key.startsWith(QLatin1String("Tip")) || digits < 1 || digits > 9 || (digits > 1 && key.at(3) == u'0'))
            continue;
        bool ok = true;
        qsizetype index = 0;
        for (qsizetype i = 3; i < key.size() && ok; ++i) {
            const char16_t c = key.at(i).unicode();
            ok = c >= u'0' && c <= u'9';
            index = index * 10 + (c - u'0');
        }
        if (ok)
            indexes.push_back(index);
    }
    std::vector<bool> used(indexes.size() + 1, false);
    for (qsizetype index : indexes) {
        if (index < qsizetype(used.size()))
            used[index] = true;
    }
    return int(std::find(used.begin(), used.end(), false) - used.begin());
}

std::optional<QString> SettingsStore::removeLowestTip(const QString& section, const QString& text, int maxIndex) {
    const QByteArray canonical =
        QByteArrayLiteral("key GLOB 'Tip[0-9]*' AND key = 'Tip' || ") + kTipIndex + " AND " + kTipIndex + " <= ?2";
    int index = -1;
    if (text.isEmpty()) {
        // A missing key reads as the empty text too: the first missing index ends the search.
        const int firstMissing = [&] {
            const QByteArray sql = QByteArrayLiteral("WITH used(i) AS (SELECT ") + kTipIndex +
                                   " FROM entries WHERE section = ?1 AND " + canonical +
                                   ") SELECT min(c) FROM (SELECT 0 AS c UNION ALL SELECT i + 1 FROM used)"
                                   " WHERE c NOT IN (SELECT i FROM used)";
            Statement st(m_db, sql.constData());
            st.bind(1, section);
            st.bind(2, maxIndex);
            return st.step() == SQLITE_ROW ? st.integer(0) : 0;
        }();
        const QByteArray sql = QByteArrayLiteral("SELECT min(") + kTipIndex +
                               ") FROM entries WHERE section = ?1 AND value = '' AND " + canonical;
        Statement st(m_db, sql.constData());
        st.bind(1, section);
        st.bind(2, maxIndex);
        if (st.step() != SQLITE_ROW || st.isNull(0) || st.integer(0) > firstMissing)
            return std::nullopt;
        index = st.integer(0);
    } else {
        const QByteArray sql = QByteArrayLiteral("SELECT min(") + kTipIndex +
                               ") FROM entries NOT INDEXED WHERE section = ?1 AND value = ?3 AND " + canonical;
        Statement st(m_db, sql.constData());
        if (!st.ok())
            return std::nullopt;
        st.bind(1, section);
        st.bind(2, maxIndex);
        st.bind(3, text);
        if (st.step() != SQLITE_ROW || st.isNull(0))
            return std::nullopt;
        index = st.integer(0);
    }
    const QString key = QStringLiteral("Tip") + QString::number(index);
    if (!remove(section, key))
        return std::nullopt;
    return key;
}

SettingsStore::Transaction::Transaction(SettingsStore& store)
    : m_store(store) {
    m_active = m_store.exec("BEGIN IMMEDIATE");
    if (!m_active && m_store.m_onWriteFailure)
        m_store.m_onWriteFailure(QString::fromUtf8(sqlite3_errmsg(m_store.m_db)));
}

SettingsStore::Transaction::~Transaction() {
    if (m_active)
        m_store.exec("ROLLBACK");
}

bool SettingsStore::Transaction::commit() {
    if (!m_active)
        return false;
    m_active = false;
    return m_store.exec("COMMIT");
}

void SettingsStore::forEachEntry(const QString& section,
                                 const std::function<void(QByteArrayView key, QString value)>& visit) const {
    sqlite3_stmt* st = nullptr;
    if (!m_db ||
        sqlite3_prepare_v2(m_db, "SELECT key, value FROM entries NOT INDEXED WHERE section = ?1 ORDER BY rowid", -1,
                           &st, nullptr) != SQLITE_OK)
        return;
    const QByteArray name = section.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        const QString text = QString::fromUtf8(value, sqlite3_column_bytes(st, 1));
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        visit(QByteArrayView(key, sqlite3_column_bytes(st, 0)), text);
    }
    sqlite3_finalize(st);
}
