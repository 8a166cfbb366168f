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
// Wh: 3600 J; bit/s and bps for prefixes (Mbit/s, kbps); gn, g0, g₀: standard gravity, 9.80665 m/s² by definition.
// Then everyday spellings of catalogue units that have no symbol of their
// own to hang a spelling on: revolutions per minute, pound-force foot and
// inch, ounce-force inch, pound per cubic foot.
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
        {L"bit/s", 0x10002, 1.0, true},     // bit rate is kept dimensionless, so no bit over a second
        {L"bps", 0x10002, 1.0, true},
        {L"gn", 0x30001, 9.80665, false},
        {L"g0", 0x30001, 9.80665, false},
        {L"g\u2080", 0x30001, 9.80665, false},
        {L"rpm", 0x19007, 1.0, false},
        {L"RPM", 0x19007, 1.0, false},
        {L"r/min", 0x19007, 1.0, false},
        {L"U/min", 0x19007, 1.0, false},   // Umdrehungen pro Minute
        {L"tr/min", 0x19007, 1.0, false},  // tours par minute
        {L"ft-lb", 0x1301D, 1.0, false},
        {L"ft\u00B7lb", 0x1301D, 1.0, false},
        {L"lb-ft", 0x1301D, 1.0, false},
        {L"lb\u00B7ft", 0x1301D, 1.0, false},
        {L"lbf-ft", 0x1301D, 1.0, false},
        {L"ft-lbf", 0x1301D, 1.0, false},
        {L"in-lb", 0x2D005, 1.0, false},
        {L"in\u00B7lb", 0x2D005, 1.0, false},
        {L"lb-in", 0x2D005, 1.0, false},
        {L"ozf\u00B7in", 0x2D008, 1.0, false},
        {L"ozf-in", 0x2D008, 1.0, false},
        {L"in-ozf", 0x2D008, 1.0, false},
        {L"pcf", 0x11008, 1.0, false},
    };
    count = static_cast<int>(sizeof units / sizeof units[0]);
    return units;
}

} // namespace norvel::platform::core::units
