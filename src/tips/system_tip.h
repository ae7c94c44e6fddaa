#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A full system ("Vollsystem"): 7 to 14 numbers on one field, every 6-number combination of them
// played as a tip with the same Superzahl.
namespace SystemTip {

constexpr int MinNumbers = 7;
constexpr int MaxNumbers = 14;

// The tips a system of `numbers` numbers plays: 7, 28, 84, 210, 462, 924, 1716, 3003; 0 outside 7 … 14.
int tipCount(int numbers);

// "System 009" for 9 numbers.
QString name(int numbers);

// Every 6-number combination of `numbers` as a tip text with `superzahl` (0 … 9), in ascending
// text order. Empty unless there are 7 to 14 different numbers from 1 to 49 and the Superzahl is a digit.
QStringList combinations(std::vector<int> numbers, int superzahl);

} // namespace SystemTip
