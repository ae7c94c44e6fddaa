// A tip file of any bytes, imported into an empty list and into one that already holds tips.
#include "app/capacity_limit.h"
#include "exchange/datei_tools.h"
#include "settings/settings_store.h"
#include "tips/tip_lists.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("fuzz.lotto"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    MaxGrenzeTipps capacity;
    capacity.setGrenze(100);
    for (int anhaengen : {0, 1}) {
        SettingsStore store;
        store.open(QStringLiteral(":memory:"));
        TipLists lists;
        if (anhaengen == 1) {
            store.write(QStringLiteral("Tip"), QStringLiteral("Tip1"), QStringLiteral("01  02  03  04  05  06  - 0"));
            lists.Tips_Lesen(store, false);
        }
        const auto result = DateiTools::Tips_Importieren(store, lists, path, anhaengen, capacity, anhaengen == 1);
        // Never more than the file holds or the list allows; the lists show exactly the store.
        if (result.loaded < 0 || size_t(result.loaded) > size / 74 + 1 || lists.count() > 100)
            std::abort();
        if (lists.count() != store.count(QStringLiteral("Tip")) || lists.internal().size() != lists.sorted().size())
            std::abort();
        if (result.beforeRefresh.size() + result.afterRefresh.size() < 1)
            std::abort();
    }
    return 0;
}
