// Finding a locale's entry of the build-time parse index: by the locale the
// files were loaded for, then file by file by name, size and digest of the
// bytes that were loaded (the same bytes the texts are translated from).
#include "Parser/ParseIndex.h"

#include "Parser/ParseIndexDigest.h"
#include "Units/NvUnitsDisplayNames.h"

#include <atomic>

namespace norvel::platform::core::units {

namespace {

std::atomic<bool> s_indexEnabled{true};

bool SameFile(const ParseIndexFile& made, const UnitsDisplayNames::LoadedFile& loaded)
{
    if (!loaded.bytes)
        return !made.present;
    if (!made.present || loaded.name != QLatin1String(made.name))
        return false;
    const QByteArray& bytes = *loaded.bytes;
    // The size first: a different file is most often a longer or shorter one.
    return static_cast<std::uint64_t>(bytes.size()) == made.size
        && ContentDigest(bytes.constData(), static_cast<std::size_t>(bytes.size())) == made.digest;
}

} // namespace

const ParseIndexLocale* FindParseIndex(const UnitsDisplayNames& names)
{
    if (!s_indexEnabled.load(std::memory_order_relaxed))
        return nullptr;
    std::size_t count = 0;
    const ParseIndexLocale* locales = ParseIndexLocales(count);
    const QString& localeName = names.GetLocale();
    for (std::size_t k = 0; k < count; ++k) {
        const ParseIndexLocale& made = locales[k];
        if (localeName != QLatin1String(made.locale))
            continue;
        UnitsDisplayNames::LoadedFile loaded[UnitsDisplayNames::kLoadedFileCount];
        names.GetLoadedFiles(loaded);
        if (made.fileCount != UnitsDisplayNames::kLoadedFileCount)
            return nullptr;
        for (int f = 0; f < UnitsDisplayNames::kLoadedFileCount; ++f) {
            if (!SameFile(made.files[f], loaded[f]))
                return nullptr;
        }
        return &made;
    }
    return nullptr;
}

void SetParseIndexEnabled(bool enabled)
{
    s_indexEnabled.store(enabled, std::memory_order_relaxed);
}

} // namespace norvel::platform::core::units
