// The installed program's command line, run as the real binary in an empty home folder.
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The defaults stay in place when the run timed out. finished is also false when the process
// crashed, so callers assert on it first.
struct Outcome {
    int exitCode = -1;
    bool finished = false;
    QString out;
    QString err;
};

// Runs the program with `arguments` in `home` (also its working folder and config folder). Without
// `display` no platform is available, so a program that built its window would fail.
Outcome runProgram(const QTemporaryDir& home, const QStringList& arguments, bool display) {
    // HOME and every XDG folder point into the temporary folder, so anything the program writes
    // lands there and filesUnder can see it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    // A fixed UTF-8 locale matches the fromUtf8 decoding of the output below.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // With both display variables removed, a real window can only come up through the offscreen
    // platform, which is set only when display is true.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    else
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.start(QStringLiteral(QUOTENBLICK_BINARY), arguments);
    Outcome run;
    // After 60 s the process is killed and reaped, and the default Outcome makes the caller's
    // finished assertion fail.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QStringList filesUnder(const QString& path) {
    QStringList files;
    // The walk is recursive and includes hidden entries and folders, so any created config folder
    // or store file shows up.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

// The out and err texts are matched as substrings, except the version text, which must equal
// stdout exactly.
struct Case {
    QStringList arguments;
    int exitCode;
    QString out; // expected within stdout; stdout is empty when this is
    QString err; // expected within stderr; stderr is empty when this is
};

// The version string comes from a build macro and ends with a newline, so extra output after it
// fails the exact comparison.
const QString Version = QStringLiteral("Quotenblick " QUOTENBLICK_VERSION "\n");
const QString HelpStart = QStringLiteral("Aufruf: quotenblick [Optionen]\n");
const QString Hint = QStringLiteral("„quotenblick --help“ zeigt die möglichen Optionen.");

} // namespace

// --help wins over --version in either order, but an unknown option after --help still gives exit
// code 2. After "--", "--version" is an unexpected argument. Each case runs in a fresh folder that
// must stay empty.
TEST(CommandLine, AnswersWithoutWindowOrStore) {
    const Case cases[] = {
        {{QStringLiteral("--version")}, 0, Version, {}},
        {{QStringLiteral("-v")}, 0, Version, {}},
        {{QStringLiteral("--help")}, 0, HelpStart, {}},
        {{QStringLiteral("-h")}, 0, HelpStart, {}},
        {{QStringLiteral("--version"), QStringLiteral("--help")}, 0, HelpStart, {}},
        {{QStringLiteral("--foo")}, 2, {}, QStringLiteral("quotenblick: Unbekannte Option „--foo“.\n") + Hint},
        {{QStringLiteral("-x")}, 2, {}, QStringLiteral("Unbekannte Option „-x“.")},
        {{QStringLiteral("-hilfe")}, 2, {}, QStringLiteral("Unbekannte Option „-hilfe“.")},
        {{QStringLiteral("--farbe=rot")}, 2, {}, QStringLiteral("Unbekannte Option „--farbe=rot“.")},
        {{QStringLiteral("--help"), QStringLiteral("--foo")}, 2, {}, QStringLiteral("Unbekannte Option „--foo“.")},
        {{QStringLiteral("--version=2")}, 2, {}, Hint},
        {{QStringLiteral("tipps.txt")}, 2, {}, QStringLiteral("Unerwartetes Argument „tipps.txt“.")},
        {{QStringLiteral("--"), QStringLiteral("--version")},
         2,
         {},
         QStringLiteral("Unerwartetes Argument „--version“.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        const Outcome run = runProgram(home, c.arguments, false);
        ASSERT_TRUE(run.finished) << run.err.toStdString();
        EXPECT_EQ(run.exitCode, c.exitCode);
        // For help, only the start of stdout is fixed, so the option list can change without
        // touching this table.
        if (c.out.isEmpty())
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        else if (c.out == Version)
            EXPECT_EQ(run.out, Version);
        else
            EXPECT_TRUE(run.out.startsWith(c.out)) << run.out.toStdString();
        if (c.err.isEmpty())
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        else
            EXPECT_TRUE(run.err.contains(c.err)) << run.err.toStdString();
        // An empty listing means no option created the config store or any other file.
        EXPECT_EQ(filesUnder(home.path()), QStringList());
    }
}

TEST(CommandLine, HelpListsEveryOptionInGerman) {
    QTemporaryDir home;
    const Outcome run = runProgram(home, {QStringLiteral("--help")}, false);
    ASSERT_TRUE(run.finished);
    for (const char* line : {"  -h, --help     Zeigt diese Hilfe an", "  -v, --version  Zeigt Name und Version an",
                             "  --probestart   Startet das Programm wie gewohnt"})
        EXPECT_TRUE(run.out.contains(QString::fromUtf8(line))) << line;
}

// The offscreen platform lets the window come up without a display. The store file must exist
// afterwards, and "Hauptfenster" must not appear on stderr.
TEST(CommandLine, ProbeStartComesUpAndQuitsThroughTheUsualShutdown) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const Outcome run = runProgram(home, {QStringLiteral("--probestart")}, true);
    ASSERT_TRUE(run.finished) << "did not end by itself: " << run.err.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("Hauptfenster"))) << run.err.toStdString();
    // The start wrote "last start" into a new store, the shutdown closed it.
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral("config/Quotenblick/lotto-einstellungen.sqlite"))));
}
