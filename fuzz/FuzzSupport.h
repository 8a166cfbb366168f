// Shared pieces of the fuzz targets: a reader that draws typed values from
// the fuzzer's bytes, the process set-up every target needs (an application
// object, the build's translations), the catalogue's identifiers and one
// formatter per locale, reset to chosen number settings before each input.
#pragma once

#include "NvUnitsFormatter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace nvfuzz {

using norvel::platform::core::units::UnitsFormatter;

/// Draws values from the front of the input; past its end every value is 0.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    uint8_t Byte();
    uint16_t Word();
    uint32_t Dword();
    double Double();
    /// An index below count (count > 0).
    size_t Pick(size_t count);
    bool Flag() { return (Byte() & 1) != 0; }
    /// UTF-16 text up to a 0x0000 unit or the end of the input, at most max
    /// units; every unit, surrogates and noncharacters included, is kept.
    /// The unit 0xFFFE escapes a raw 32-bit element that follows it.
    std::wstring Text(size_t max = 4096);
    /// All that is left, as UTF-16.
    std::wstring Rest() { return Text(static_cast<size_t>(-1)); }
    size_t Remaining() const { return m_size - m_pos; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

/// Creates the application object and points the manager at the build's
/// translations; call from LLVMFuzzerInitialize.
void InitProcess(int* argc, char*** argv);

/// Every group, unit type and symbol identifier of the catalogue.
const std::vector<int>& CatalogueGroups();
const std::vector<int>& CatalogueUnits();
const std::vector<int>& CatalogueSymbols();

/// An identifier chosen by the input: mostly real ones, sometimes any int.
int PickUnit(ByteReader& in);
int PickSymbol(ByteReader& in);

/// The cached formatter of one of en-US, de-DE and fr-FR.
UnitsFormatter& PickFormatter(ByteReader& in);

/// Puts every number setting back to its default, then changes some of them
/// as the input says: separators, signs, digits, group sizes, sign flags.
void ApplyNumberSettings(UnitsFormatter& formatter, ByteReader& in);

/// Aborts (a finding) unless the buffer holds a terminator within capacity.
void RequireTerminated(const wchar_t* buffer, unsigned int capacity, const char* what);

} // namespace nvfuzz
