// Any clipboard text offered as a tip.
#include "exchange/clipboard_tip.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto tip = ClipboardTip::parse(text);
    if (!tip)
        return 0;
    // What is accepted is six numbers from 01 to 49 and a Superzahl digit, nothing else.
    for (const QString& number : tip->numbers) {
        bool ok = false;
        const int value = number.toInt(&ok);
        if (number.size() != 2 || !ok || value < 1 || value > 49)
            std::abort();
    }
    if (tip->superzahl.size() != 1 || !tip->superzahl.at(0).isDigit())
        std::abort();
    return 0;
}
