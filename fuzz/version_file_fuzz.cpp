// The version file as the update server might send it: any bytes.
#include "info/version_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const Version version = VersionCheck::parse(text);
    const Message box = VersionCheck::result(text);
    // Parts are 16-bit; every answer is one of the three boxes, with one OK button.
    for (int part : {version.major, version.minor, version.revision}) {
        if (part < -32768 || part > 32767)
            std::abort();
    }
    if (box.text.isEmpty() || box.buttons != Message::Buttons::Ok || box.title.has_value())
        std::abort();
    return 0;
}
