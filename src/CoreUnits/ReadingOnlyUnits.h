// Units people type that the catalogue has no unit type for. They are read,
// never written: each is defined here, once, as a multiple of a catalogue
// unit, and the parser turns it into that unit's quantity. No unit type or
// symbol id stands behind them, so the catalogue's counts do not change.
#pragma once

namespace norvel::platform::core::units {

struct ReadingOnlyUnit
{
    const wchar_t* text;
    int unit;       // the catalogue unit type it is a multiple of
    double factor;  // in that unit
    bool prefixed;  // whether SI prefixes go before it (MWh, GWh)
};

// t and tonne: 1000 kg; rev, revolution, turn: one full turn, 360 degrees;
// Wh: 3600 J; gn, g0, g₀: standard gravity, 9.80665 m/s² by definition.
inline const ReadingOnlyUnit* ReadingOnlyUnits(int& count)
{
    static const ReadingOnlyUnit units[] = {
        {L"t", 0x5001, 1000.0, false},
        {L"tonne", 0x5001, 1000.0, false},
        {L"tonnes", 0x5001, 1000.0, false},
        {L"rev", 0x8002, 360.0, false},
        {L"revolution", 0x8002, 360.0, false},
        {L"revolutions", 0x8002, 360.0, false},
        {L"turn", 0x8002, 360.0, false},
        {L"turns", 0x8002, 360.0, false},
        {L"Wh", 0x13001, 3600.0, true},
        {L"gn", 0x30001, 9.80665, false},
        {L"g0", 0x30001, 9.80665, false},
        {L"g\u2080", 0x30001, 9.80665, false},
    };
    count = static_cast<int>(sizeof units / sizeof units[0]);
    return units;
}

} // namespace norvel::platform::core::units
