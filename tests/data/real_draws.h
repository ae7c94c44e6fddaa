#pragma once

// The published draws of "Lotto 6 aus 49" from 1955 to 2026 (lotto-draws-1955-2026.json beside this file),
// for tests and benchmarks that want real figures.

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <vector>

struct RealDraw {
    QDate date;
    std::array<int, 6> numbers{};
    int superzahl = 0; // 0 before the Superzahl existed
};

// Resolved when the program starts: __FILE__ may be relative to the build folder (ccache), and
// fixtures change the working folder before they read the draws.
inline const QString realDrawsPath =
    QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/lotto-draws-1955-2026.json");

inline std::vector<RealDraw> realDraws() {
    QFile file(realDrawsPath);
    std::vector<RealDraw> draws;
    if (!file.open(QIODevice::ReadOnly))
        return draws;
    const QJsonArray data = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("data")).toArray();
    for (const QJsonValue& value : data) {
        const QJsonObject object = value.toObject();
        RealDraw draw;
        draw.date = QDate::fromString(object.value(QStringLiteral("date")).toString(), QStringLiteral("dd.MM.yyyy"));
        const QJsonArray numbers = object.value(QStringLiteral("Lottozahl")).toArray();
        for (int i = 0; i < 6 && i < numbers.size(); ++i)
            draw.numbers[i] = numbers.at(i).toInt();
        draw.superzahl = object.value(QStringLiteral("Superzahl")).toInt(0);
        draws.push_back(draw);
    }
    return draws;
}
