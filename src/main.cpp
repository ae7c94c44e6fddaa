// The command line is read before the application object exists: the version and the help must
// work without a display and must leave the settings store alone.
#include "app/memory_policy.h"
#include "app/program.h"
#include "ui/application.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>

#include <cstdio>

namespace {

constexpr int UsageError = 2;

void print(FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString versionText() {
    return QStringLiteral("%1 %2.%3.%4\n")
        .arg(Program::Title)
        .arg(Program::VersionMajor)
        .arg(Program::VersionMinor)
        .arg(Program::VersionRevision);
}

// Written out rather than taken from QCommandLineParser::helpText(), whose frame is English as
// long as no translator is loaded — and none is before the application exists.
QString helpText() {
    return QStringLiteral("Aufruf: quotenblick [Optionen]\n"
                          "Lotto 6 aus 49: Tipps verwalten und gegen Ziehungen auswerten.\n"
                          "\n"
                          "Optionen:\n"
                          "  -h, --help     Zeigt diese Hilfe an und beendet das Programm.\n"
                          "  -v, --version  Zeigt Name und Version an und beendet das Programm.\n"
                          "  --probestart   Startet das Programm wie gewohnt und beendet es wieder, sobald\n"
                          "                 das Hauptfenster gezeichnet ist (für Installationsprüfungen).\n"
                          "\n"
                          "Ohne Optionen startet das Programm mit seinem Hauptfenster.\n");
}

void usageError(const QString& problem) {
    print(stderr, QStringLiteral("quotenblick: %1\n„quotenblick --help“ zeigt die möglichen Optionen.\n").arg(problem));
}

// The argument as typed that the parser reported under `name` (without dashes or a value).
QString typedOption(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        QString bare = argument.section(QLatin1Char('='), 0, 0);
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (argument.startsWith(QLatin1Char('-')) && bare == name)
            return argument;
    }
    return QStringLiteral("--") + name;
}

// --probestart: once the main window has drawn itself, every window is closed as a user would close
// it, so the usual shutdown runs and the program ends by itself.
bool probeCameUp = false;

class StartProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!probeCameUp && event->type() == QEvent::Paint && qobject_cast<QMainWindow*>(watched)) {
            probeCameUp = true;
            QMetaObject::invokeMethod(
                qApp, [] { QApplication::closeAllWindows(); }, Qt::QueuedConnection);
        }
        return false;
    }
};

void installStartProbe() {
    qApp->installEventFilter(new StartProbe(qApp));
}

} // namespace

int main(int argc, char** argv) {
    MemoryPolicy::apply();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    const QCommandLineOption probe(QStringLiteral("probestart"), QString());
    parser.addOptions({help, version, probe});
    // "-hilfe" is one unknown option, not the letters h, i, l, f, e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.isEmpty())
            usageError(QStringLiteral("Die Befehlszeile ist ungültig (eine Option ohne Wert erhielt einen Wert)."));
        else
            usageError(QStringLiteral("Unbekannte Option „%1“.").arg(typedOption(arguments, unknown.first())));
        return UsageError;
    }
    if (parser.isSet(help)) {
        print(stdout, helpText());
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, versionText());
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        usageError(QStringLiteral("Unerwartetes Argument „%1“.").arg(parser.positionalArguments().first()));
        return UsageError;
    }

    if (!parser.isSet(probe))
        return runQuotenblick(argc, argv);
    qAddPreRoutine(installStartProbe);
    const int status = runQuotenblick(argc, argv);
    if (status == 0 && !probeCameUp) {
        print(stderr, QStringLiteral("quotenblick: Das Hauptfenster ist nicht erschienen.\n"));
        return 1;
    }
    return status;
}
