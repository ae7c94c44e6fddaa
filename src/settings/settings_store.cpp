#include "settings/settings_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

using FailureReason::Cause;

// One use of a prepared statement: bound afresh, reset on every way out so that it holds no lock.
class PreparedStatement {
public:
    PreparedStatement(const SettingsStore& store, SettingsStore::Sql which)
        : m_stmt(store.statement(which)) {}
    ~PreparedStatement() {
        if (m_stmt)
            sqlite3_reset(m_stmt);
    }
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    void bind(int index, const QString& text) {
        if (!m_stmt)
            return;
        const QByteArray utf8 = text.toUtf8();
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, int value) {
        if (m_stmt)
            sqlite3_bind_int(m_stmt, index, value);
    }
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE; }
    // Runs the statement again from its start, with the same values bound.
    int retry() {
        if (!m_stmt)
            return SQLITE_MISUSE;
        sqlite3_reset(m_stmt);
        return sqlite3_step(m_stmt);
    }
    QString text(int column) const {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column));
    }
    // Valid until the next step.
    QByteArrayView rawText(int column) const {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return QByteArrayView(data, sqlite3_column_bytes(m_stmt, column));
    }
    int integer(int column) const { return sqlite3_column_int(m_stmt, column); }
    bool isNull(int column) const { return sqlite3_column_type(m_stmt, column) == SQLITE_NULL; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

namespace {

// The table as every release so far has created it; a file holding exactly this and nothing else
// is this program's store even without the mark in its header.
constexpr const char* kCreateTable = "CREATE TABLE entries ("
                                     " section TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
                                     " UNIQUE(section, key))";

// Only keys written the canonical way ("Tip7", never "Tip07" or "Tip7x") count as index keys.
#define TIP_INDEX "CAST(substr(key, 4) AS INTEGER)"
#define TIP_CANONICAL "key GLOB 'Tip[0-9]*' AND key = 'Tip' || " TIP_INDEX " AND " TIP_INDEX " <= ?2"

const char* sqlText(int which) {
    static const char* const texts[] = {
        // Read
        "SELECT value FROM entries WHERE section = ?1 AND key = ?2",
        // Contains
        "SELECT 1 FROM entries WHERE section = ?1 AND key = ?2",
        // Write: an existing key is updated in place, so it keeps its position in the section.
        "INSERT INTO entries(section, key, value) VALUES (?1, ?2, ?3)"
        " ON CONFLICT(section, key) DO UPDATE SET value = excluded.value",
        // RemoveSection
        "DELETE FROM entries WHERE section = ?1",
        // RemoveKey
        "DELETE FROM entries WHERE section = ?1 AND key = ?2",
        // Entries: in table order. Through the index every row needs a look-up and a sort afterwards,
        // which is several times slower for the tips, nearly the whole table.
        "SELECT key, value FROM entries NOT INDEXED WHERE section = ?1 ORDER BY rowid",
        // Count
        "SELECT count(*) FROM entries WHERE section = ?1",
        // UsedTipKeys
        "SELECT key FROM entries NOT INDEXED WHERE section = ?1 AND value <> ''",
        // FirstMissingTip
        "WITH used(i) AS (SELECT " TIP_INDEX " FROM entries WHERE section = ?1 AND " TIP_CANONICAL
        ") SELECT min(c) FROM (SELECT 0 AS c UNION ALL SELECT i + 1 FROM used) WHERE c NOT IN (SELECT i FROM used)",
        // LowestEmptyTip
        "SELECT min(" TIP_INDEX ") FROM entries WHERE section = ?1 AND value = '' AND " TIP_CANONICAL,
        // LowestTipWithText
        "SELECT min(" TIP_INDEX ") FROM entries NOT INDEXED WHERE section = ?1 AND value = ?3 AND " TIP_CANONICAL,
        // WriteIfFree: a key holding the empty text is free and is rewritten in place.
        "INSERT INTO entries(section, key, value) VALUES (?1, ?2, ?3)"
        " ON CONFLICT(section, key) DO UPDATE SET value = excluded.value WHERE value = ''",
        // RemoveIfHolding
        "DELETE FROM entries WHERE section = ?1 AND key = ?2 AND value = ?3",
        // DataVersion
        "PRAGMA data_version",
        // Begin, Commit, Rollback
        "BEGIN IMMEDIATE",
        "COMMIT",
        "ROLLBACK",
    };
    return texts[which];
}

QString freeAsideName(const QString& path) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString candidate = path + QStringLiteral(".defekt-") + stamp;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".defekt-") + stamp + QLatin1Char('-') + QString::number(n);
    return candidate;
}

// SQLite says "cannot open" for every file it could not open; the system's error number says why
// (a file the user may not read is not a missing one).
Cause openFailure(sqlite3* db, int rc) {
    if ((rc & 0xff) == SQLITE_CANTOPEN && db) {
        const Cause system = FailureReason::fromErrno(sqlite3_system_errno(db));
        if (system != Cause::None && system != Cause::Other)
            return system;
    }
    return FailureReason::fromSqlite(rc);
}

bool isBusy(int rc) {
    return FailureReason::fromSqlite(rc) == Cause::Locked;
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

sqlite3_stmt* SettingsStore::statement(Sql which) const {
    sqlite3_stmt*& slot = m_statements[size_t(which)];
    if (!slot && m_db &&
        sqlite3_prepare_v3(m_db, sqlText(int(which)), -1, SQLITE_PREPARE_PERSISTENT, &slot, nullptr) != SQLITE_OK) {
        sqlite3_finalize(slot);
        slot = nullptr;
    }
    return slot;
}

void SettingsStore::finalizeStatements() {
    for (sqlite3_stmt*& stmt : m_statements) {
        sqlite3_finalize(stmt);
        stmt = nullptr;
    }
}

SettingsStore::Opened SettingsStore::identify(QString* error) {
    const auto failedWith = [&](int rc) {
        if (error)
            *error = FailureReason::text(FailureReason::fromSqlite(rc));
        // Only a file SQLite calls no database or damaged is put aside; anything else stays where it is.
        const Cause cause = FailureReason::fromSqlite(rc);
        return cause == Cause::Locked ? Opened::Busy : cause == Cause::Damaged ? Opened::Foreign : Opened::Unusable;
    };
    const auto pragmaInt = [&](const char* sql, int* value) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, sql, -1, &stmt, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(stmt);
            if (rc == SQLITE_ROW) {
                *value = sqlite3_column_int(stmt, 0);
                rc = SQLITE_OK;
            }
        }
        sqlite3_finalize(stmt);
        return rc;
    };

    // Reading the schema is what tells a damaged file or no database from one that is merely held.
    struct Object {
        QString type, name, table;
        std::optional<QString> sql;
    };
    std::vector<Object> objects;
    {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(m_db, "SELECT type, name, tbl_name, sql FROM sqlite_master", -1, &stmt, nullptr);
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(stmt);
            if (rc != SQLITE_ROW)
                break;
            const auto column = [&](int i) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                         sqlite3_column_bytes(stmt, i));
            };
            objects.push_back(
                {column(0), column(1), column(2),
                 sqlite3_column_type(stmt, 3) == SQLITE_NULL ? std::nullopt : std::optional<QString>(column(3))});
        }
        sqlite3_finalize(stmt);
        if (rc != SQLITE_DONE)
            return failedWith(rc);
    }
    int applicationId = 0;
    int userVersion = 0;
    if (const int rc = pragmaInt("PRAGMA application_id", &applicationId); rc != SQLITE_OK)
        return failedWith(rc);
    if (const int rc = pragmaInt("PRAGMA user_version", &userVersion); rc != SQLITE_OK)
        return failedWith(rc);

    const auto todaysLayout = [&] {
        if (objects.size() != 2)
            return false;
        bool table = false, index = false;
        for (const Object& object : objects) {
            table |= object.type == QLatin1String("table") && object.name == QLatin1String("entries") &&
                     object.sql == QLatin1String(kCreateTable);
            index |= object.type == QLatin1String("index") &&
                     object.name == QLatin1String("sqlite_autoindex_entries_1") &&
                     object.table == QLatin1String("entries") && !object.sql;
        }
        return table && index;
    };

    // Marks the file as the program's store of this layout, creating the table when it is missing.
    const auto mark = [&](bool createTable) {
        const QByteArray sql = QByteArrayLiteral("BEGIN IMMEDIATE;") +
                               (createTable ? QByteArray(kCreateTable) + ';' : QByteArray()) +
                               "PRAGMA application_id = " + QByteArray::number(ApplicationId) +
                               ";PRAGMA user_version = " + QByteArray::number(LayoutVersion) + ";COMMIT";
        const int rc = sqlite3_exec(m_db, sql.constData(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            if (error)
                *error = FailureReason::text(FailureReason::fromSqlite(rc));
            return isBusy(rc) ? Opened::Busy : Opened::Unusable;
        }
        return Opened::Ok;
    };

    if (applicationId == ApplicationId) {
        if (userVersion == LayoutVersion)
            return Opened::Ok;
        if (userVersion > LayoutVersion)
            return Opened::Newer;
        return Opened::Foreign;
    }
    if (applicationId != 0 || userVersion != 0)
        return Opened::Foreign;
    if (objects.empty())
        return m_readOnly ? Opened::Ok : mark(true);
    if (todaysLayout())
        return m_readOnly ? Opened::Ok : mark(false);
    return Opened::Foreign;
}

SettingsStore::Opened SettingsStore::openFile(const QString& path, bool readOnly, bool immutable, QString* error) {
    close();
    QByteArray name = path.toUtf8();
    int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (immutable) {
        // A store in WAL mode in a folder that cannot be written: read it as it lies on disk.
        name = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    // The connection is only ever used by the thread that opened it; SQLite's own locking of every
    // call would be pure cost.
    flags |= SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(name.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (error)
            *error = FailureReason::text(openFailure(m_db, rc));
        close();
        return isBusy(rc) ? Opened::Busy : Opened::Unusable;
    }
    // A second instance may hold the file for a moment: wait instead of failing at once.
    sqlite3_busy_timeout(m_db, m_busyTimeoutMs);
    m_readOnly = readOnly || sqlite3_db_readonly(m_db, "main") == 1;

    ++m_opened;
    const Opened identity = identify(error);
    if (identity == Opened::Newer) {
        m_readOnly = true;
        m_newerVersion = true;
        return Opened::Newer;
    }
    if (identity != Opened::Ok) {
        close();
        return identity;
    }
    if (!m_readOnly) {
        rc = sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            if (error)
                *error = FailureReason::text(FailureReason::fromSqlite(rc));
            close();
            return isBusy(rc) ? Opened::Busy : Opened::Unusable;
        }
    }
    return m_readOnly ? Opened::ReadOnly : Opened::Ok;
}

SettingsStore::OpenResult SettingsStore::open(const QString& path) {
    close();
    OpenResult result;
    m_path = path;
    QDir().mkpath(QFileInfo(path).absolutePath());

    const auto opened = [&](Opened how) {
        result.ok = true;
        result.readOnly = how == Opened::ReadOnly || how == Opened::Newer;
        result.newerVersion = how == Opened::Newer;
        return result;
    };

    const QFileInfo info(path);
    QString error;
    Opened how = Opened::Unusable;
    if (info.exists() && !info.isFile()) {
        how = Opened::Foreign;
        error = FailureReason::text(info.isDir() ? Cause::IsFolder : Cause::Damaged);
    } else {
        how = openFile(path, false, false, &error);
        // A file that cannot be written (or lies in a folder that cannot) is still read.
        if ((how == Opened::Unusable || how == Opened::Foreign) && QFileInfo::exists(path)) {
            QString readError;
            Opened readOnly = openFile(path, true, false, &readError);
            if (readOnly == Opened::Unusable || readOnly == Opened::Foreign)
                readOnly = openFile(path, true, true, &readError);
            if (readOnly == Opened::Ok || readOnly == Opened::ReadOnly || readOnly == Opened::Newer ||
                readOnly == Opened::Busy) {
                how = readOnly;
                error = readError;
            }
        }
    }
    switch (how) {
    case Opened::Ok:
    case Opened::ReadOnly:
    case Opened::Newer:
        return opened(how);
    case Opened::Busy:
        // Held by another program: leave it where it is, nothing is renamed.
        result.busy = true;
        result.error = error.isEmpty() ? FailureReason::text(Cause::Locked) : error;
        return result;
    case Opened::Foreign:
    case Opened::Unusable:
        break;
    }
    result.error = error;

    // Keep the unusable file (and its journal files) aside under a new name; never overwrite it.
    if (how == Opened::Foreign && QFileInfo::exists(path)) {
        const QString aside = freeAsideName(path);
        if (QFile::rename(path, aside)) {
            for (const char* suffix : {"-wal", "-shm"}) {
                const QString extra = path + QLatin1String(suffix);
                if (QFileInfo::exists(extra))
                    QFile::rename(extra, aside + QLatin1String(suffix));
            }
            result.keptAside = aside;
            if (openFile(path, false, false, &error) == Opened::Ok)
                return opened(Opened::Ok);
        }
    }
    // Nothing usable on disk: run on a store in memory rather than not at all.
    m_path.clear();
    if (openFile(QStringLiteral(":memory:"), false, false, &error) == Opened::Ok) {
        result.ok = true;
    } else {
        result.ok = false;
        result.error = error;
    }
    return result;
}

void SettingsStore::close() {
    finalizeStatements();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
    m_readOnly = false;
    m_newerVersion = false;
}

bool SettingsStore::fail(Cause cause, const QString& reason) const {
    ++m_failures;
    m_lastFailure = cause;
    if (m_onWriteFailure)
        m_onWriteFailure(reason);
    return false;
}

bool SettingsStore::finish(int result) {
    if (result == SQLITE_DONE)
        return true;
    const Cause cause = m_db ? FailureReason::fromSqlite(sqlite3_extended_errcode(m_db)) : Cause::Other;
    return fail(cause, FailureReason::text(cause));
}

bool SettingsStore::refuseWhenReadOnly() {
    if (!m_readOnly && m_db)
        return false;
    const Cause cause = m_newerVersion ? Cause::NewerVersion : Cause::ReadOnly;
    fail(cause, FailureReason::text(cause));
    return true;
}

bool SettingsStore::refuseInFailedTransaction() {
    if (m_refusedTransactions == 0)
        return false;
    ++m_failures;
    return true;
}

bool SettingsStore::runOnce(Sql which) {
    PreparedStatement st(*this, which);
    return st.step() == SQLITE_DONE;
}

int SettingsStore::stepRead(PreparedStatement& st, bool first) const {
    if (!st.ok()) {
        // Only an open store that cannot even prepare a read has something to report.
        if (m_db)
            fail(FailureReason::fromSqlite(sqlite3_extended_errcode(m_db)),
                 FailureReason::text(FailureReason::fromSqlite(sqlite3_extended_errcode(m_db))));
        return SQLITE_MISUSE;
    }
    int rc = st.step();
    // Past the first row a second try would start the rows again.
    if (first && isBusy(rc))
        rc = st.retry();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        const Cause cause = FailureReason::fromSqlite(sqlite3_extended_errcode(m_db));
        fail(cause, FailureReason::text(cause));
    }
    return rc;
}

SettingsStore::Checked SettingsStore::finishChecked(int stepResult) {
    if (!finish(stepResult))
        return Checked::Failed;
    return sqlite3_changes(m_db) > 0 ? Checked::Done : Checked::Changed;
}

SettingsStore::Checked SettingsStore::writeIfFree(const QString& section, const QString& key, const QString& value) {
    if (refuseInFailedTransaction() || refuseWhenReadOnly())
        return Checked::Failed;
    ++m_sectionChanges[section];
    PreparedStatement st(*this, Sql::WriteIfFree);
    st.bind(1, section);
    st.bind(2, key);
    st.bind(3, value);
    return finishChecked(st.step());
}

SettingsStore::Checked SettingsStore::removeIfHolding(const QString& section, const QString& key,
                                                      const QString& value) {
    if (refuseInFailedTransaction() || refuseWhenReadOnly())
        return Checked::Failed;
    ++m_sectionChanges[section];
    PreparedStatement st(*this, Sql::RemoveIfHolding);
    st.bind(1, section);
    st.bind(2, key);
    st.bind(3, value);
    return finishChecked(st.step());
}

std::optional<qint64> SettingsStore::dataVersion() const {
    PreparedStatement st(*this, Sql::DataVersion);
    if (stepRead(st) != SQLITE_ROW)
        return std::nullopt;
    return (m_opened << 32) | (qint64(st.integer(0)) & 0xFFFFFFFF);
}

QString SettingsStore::read(const QString& section, const QString& key, const QString& defaultValue) const {
    PreparedStatement st(*this, Sql::Read);
    st.bind(1, section);
    st.bind(2, key);
    if (stepRead(st) == SQLITE_ROW)
        return st.text(0);
    return defaultValue;
}

bool SettingsStore::contains(const QString& section, const QString& key) const {
    PreparedStatement st(*this, Sql::Contains);
    st.bind(1, section);
    st.bind(2, key);
    return stepRead(st) == SQLITE_ROW;
}

bool SettingsStore::write(const QString& section, const QString& key, const QString& value) {
    if (refuseInFailedTransaction() || refuseWhenReadOnly())
        return false;
    ++m_sectionChanges[section];
    PreparedStatement st(*this, Sql::Write);
    st.bind(1, section);
    st.bind(2, key);
    st.bind(3, value);
    return finish(st.step());
}

bool SettingsStore::remove(const QString& section) {
    if (refuseInFailedTransaction() || refuseWhenReadOnly())
        return false;
    ++m_sectionChanges[section];
    PreparedStatement st(*this, Sql::RemoveSection);
    st.bind(1, section);
    return finish(st.step());
}

bool SettingsStore::remove(const QString& section, const QString& key) {
    if (refuseInFailedTransaction() || refuseWhenReadOnly())
        return false;
    ++m_sectionChanges[section];
    PreparedStatement st(*this, Sql::RemoveKey);
    st.bind(1, section);
    st.bind(2, key);
    return finish(st.step());
}

QList<SettingsStore::Entry> SettingsStore::entries(const QString& section) const {
    QList<Entry> result;
    PreparedStatement st(*this, Sql::Entries);
    st.bind(1, section);
    for (int rc = stepRead(st); rc == SQLITE_ROW; rc = stepRead(st, false))
        result.append({st.text(0), st.text(1)});
    return result;
}

int SettingsStore::count(const QString& section) const {
    PreparedStatement st(*this, Sql::Count);
    st.bind(1, section);
    return stepRead(st) == SQLITE_ROW ? st.integer(0) : 0;
}

int SettingsStore::firstFreeTipIndex(const QString& section) const {
    // The first index that no canonical key with a non-empty value uses. With r such keys it is at
    // most r, so it lies within 0..N as a key-by-key search from 0 would find it. One plain scan:
    // working out the gap in SQL took tens of milliseconds at 30,000 tips. The tips make up nearly
    // the whole table, so reading it in order beats a value look-up for every key of the index.
    PreparedStatement st(*this, Sql::UsedTipKeys);
    st.bind(1, section);
    std::vector<qsizetype> indexes;
    for (int rc = stepRead(st); rc == SQLITE_ROW; rc = stepRead(st, false)) {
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
    int index = -1;
    if (text.isEmpty()) {
        // A missing key reads as the empty text too: the first missing index ends the search.
        const int firstMissing = [&] {
            PreparedStatement st(*this, Sql::FirstMissingTip);
            st.bind(1, section);
            st.bind(2, maxIndex);
            return stepRead(st) == SQLITE_ROW ? st.integer(0) : 0;
        }();
        PreparedStatement st(*this, Sql::LowestEmptyTip);
        st.bind(1, section);
        st.bind(2, maxIndex);
        if (stepRead(st) != SQLITE_ROW || st.isNull(0) || st.integer(0) > firstMissing)
            return std::nullopt;
        index = st.integer(0);
    } else {
        PreparedStatement st(*this, Sql::LowestTipWithText);
        st.bind(1, section);
        st.bind(2, maxIndex);
        st.bind(3, text);
        if (stepRead(st) != SQLITE_ROW || st.isNull(0))
            return std::nullopt;
        index = st.integer(0);
    }
    const QString key = QStringLiteral("Tip") + QString::number(index);
    if (!remove(section, key))
        return std::nullopt;
    return key;
}

SettingsStore::Transaction::Transaction(SettingsStore& store)
    : m_store(store)
    , m_failuresAtBegin(store.m_failures) {
    if (m_store.refuseInFailedTransaction())
        return;
    if (!m_store.refuseWhenReadOnly()) {
        if (!sqlite3_get_autocommit(m_store.m_db)) {
            m_nested = true;
            return;
        }
        PreparedStatement begin(m_store, Sql::Begin);
        const int rc = begin.step();
        m_active = rc == SQLITE_DONE;
        if (m_active)
            return;
        m_store.finish(rc);
    }
    // Reported once; the writes that follow would otherwise be stored one by one.
    m_refused = true;
    ++m_store.m_refusedTransactions;
}

SettingsStore::Transaction::~Transaction() {
    if (m_active)
        m_store.runOnce(Sql::Rollback);
    if (m_refused)
        --m_store.m_refusedTransactions;
}

bool SettingsStore::Transaction::commit() {
    if (m_nested)
        return m_store.m_failures == m_failuresAtBegin;
    if (!m_active)
        return false;
    m_active = false;
    // A write inside failed (and was reported): store none of them.
    if (m_store.m_failures != m_failuresAtBegin) {
        m_store.runOnce(Sql::Rollback);
        return false;
    }
    PreparedStatement commit(m_store, Sql::Commit);
    const int rc = commit.step();
    if (rc == SQLITE_DONE)
        return true;
    m_store.finish(rc);
    // A commit that could not finish leaves the transaction open: end it with nothing stored.
    if (!sqlite3_get_autocommit(m_store.m_db))
        m_store.runOnce(Sql::Rollback);
    return false;
}

SettingsStore::RawEntries SettingsStore::rawEntries(const QString& section) const {
    return *scanEntries(section, true);
}

std::optional<SettingsStore::RawEntries> SettingsStore::tryRawEntries(const QString& section) const {
    return scanEntries(section, false);
}

std::optional<SettingsStore::RawEntries> SettingsStore::scanEntries(const QString& section, bool report) const {
    // The rows are gathered as bytes and turned into strings once the statement is done: strings
    // made between the steps cost about twice as much (30,000 tips: 8 ms against 5 ms).
    RawEntries rows;
    rows.m_bytes.reserve(m_rawBytesHint);
    rows.m_ends.reserve(m_rawFieldsHint);
    {
        PreparedStatement st(*this, Sql::Entries);
        if (!report && !st.ok())
            return std::nullopt;
        st.bind(1, section);
        int rc = report ? stepRead(st) : st.step();
        for (; rc == SQLITE_ROW; rc = report ? stepRead(st, false) : st.step()) {
            for (int column = 0; column < 2; ++column) {
                const QByteArrayView raw = st.rawText(column);
                rows.m_bytes.append(raw.data(), size_t(raw.size()));
                rows.m_ends.push_back(rows.m_bytes.size());
            }
        }
        // A failed read gives the rows up to the failure, as the store always did.
        if (!report && rc != SQLITE_DONE)
            return std::nullopt;
    }
    m_rawBytesHint = rows.m_bytes.size();
    m_rawFieldsHint = rows.m_ends.size();
    return rows;
}

qint64 SettingsStore::changeCount(const QString& section) const {
    // Opening a file counts as a change of every section.
    return (m_opened << 32) + m_sectionChanges.value(section);
}

void SettingsStore::forEachEntry(const QString& section,
                                 const std::function<void(QByteArrayView key, QString value)>& visit) const {
    const RawEntries rows = rawEntries(section);
    for (qsizetype i = 0; i < rows.size(); ++i)
        visit(rows.key(i), QString::fromUtf8(rows.value(i)));
}
