<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>UnitGroup</name>
    <message>
        <source>Dimensionless</source>
        <translation>Bezwymiarowe</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Linear Weight</source>
        <translation>Ciężar liniowy</translation>
    </message>
    <message>
        <source>Amount of Substance</source>
        <translation>Liczność materii</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
    <message>
        <source>Solid Angle</source>
        <translation>Kąt bryłowy</translation>
    </message>
    <message>
        <source>Area Density</source>
        <translation>Gęstość powierzchniowa</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Stężenie</translation>
    </message>
    <message>
        <source>Parts-per</source>
        <translation>Części na</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Prąd elektryczny</translation>
    </message>
    <message>
        <source>Electric Charge</source>
        <translation>Ładunek elektryczny</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Pojemność elektryczna</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Przepływność</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Unit Weight</source>
        <translation>Ciężar właściwy</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Volumetric Flow Rate</source>
        <translation>Przepływ objętościowy</translation>
    </message>
    <message>
        <source>Mass Flow Rate</source>
        <translation>Przepływ masowy</translation>
    </message>
    <message>
        <source>Flow Rate per Stroke</source>
        <translation>Wydajność na skok</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Siła</translation>
    </message>
    <message>
        <source>Linear Force</source>
        <translation>Siła liniowa</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation>Indukcyjność</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <translation>Indukcja magnetyczna</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <translation>Strumień magnetyczny</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>Power per Unit of Volume</source>
        <translation>Moc na jednostkę objętości</translation>
    </message>
    <message>
        <source>Power per Unit of Mass</source>
        <translation>Moc na jednostkę masy</translation>
    </message>
    <message>
        <source>Power per Unit of Area</source>
        <translation>Moc na jednostkę powierzchni</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Ciśnienie</translation>
    </message>
    <message>
        <source>Force Scale</source>
        <translation>Skala siły</translation>
    </message>
    <message>
        <source>Linear Force Scale</source>
        <translation>Skala siły liniowej</translation>
    </message>
    <message>
        <source>Area Force Scale</source>
        <translation>Skala siły powierzchniowej</translation>
    </message>
    <message>
        <source>Linear Moment</source>
        <translation>Moment liniowy</translation>
    </message>
    <message>
        <source>Electrical Resistance</source>
        <translation>Rezystancja</translation>
    </message>
    <message>
        <source>Electric Conductance</source>
        <translation>Konduktancja</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Computer Storage</source>
        <translation>Pamięć komputerowa</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature Rate</source>
        <translation>Szybkość zmian temperatury</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Moment obrotowy</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <translation>Lepkość dynamiczna</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <translation>Lepkość kinematyczna</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Napięcie elektryczne</translation>
    </message>
    <message>
        <source>Electric Potential</source>
        <translation>Potencjał elektryczny</translation>
    </message>
    <message>
        <source>Luminous Intensity</source>
        <translation>Światłość</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Natężenie oświetlenia</translation>
    </message>
    <message>
        <source>Luminous Energy</source>
        <translation>Energia świetlna</translation>
    </message>
    <message>
        <source>Luminous Flux</source>
        <translation>Strumień świetlny</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancja</translation>
    </message>
    <message>
        <source>Luminous Emittance</source>
        <translation>Emitancja świetlna</translation>
    </message>
    <message>
        <source>Luminous Efficacy</source>
        <translation>Skuteczność świetlna</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Tarcie</translation>
    </message>
    <message>
        <source>Rotational Point Spring Coefficient</source>
        <translation>Współczynnik sprężystości obrotowej punktowej</translation>
    </message>
    <message>
        <source>Rotational Line Spring Coefficient</source>
        <translation>Współczynnik sprężystości obrotowej liniowej</translation>
    </message>
    <message>
        <source>Heat Transfer Coefficient</source>
        <translation>Współczynnik przejmowania ciepła</translation>
    </message>
    <message>
        <source>Airflow Density</source>
        <translation>Gęstość przepływu powietrza</translation>
    </message>
    <message>
        <source>Airflow Divided by Volume</source>
        <translation>Przepływ powietrza na objętość</translation>
    </message>
    <message>
        <source>Airflow Divided by Power</source>
        <translation>Przepływ powietrza na moc</translation>
    </message>
    <message>
        <source>Area Divided by Power</source>
        <translation>Powierzchnia na moc</translation>
    </message>
    <message>
        <source>Moment Scale</source>
        <translation>Skala momentu</translation>
    </message>
    <message>
        <source>Coefficient of Thermal Expansion</source>
        <translation>Współczynnik rozszerzalności cieplnej</translation>
    </message>
    <message>
        <source>Magnetic Field Intensity</source>
        <translation>Natężenie pola magnetycznego</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Przewodność cieplna</translation>
    </message>
    <message>
        <source>Specific Heat</source>
        <translation>Ciepło właściwe</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>Przepuszczalność</translation>
    </message>
    <message>
        <source>Electrical Resistivity</source>
        <translation>Rezystywność</translation>
    </message>
    <message>
        <source>Specific Heat of Vaporization</source>
        <translation>Ciepło parowania</translation>
    </message>
</context>
<context>
    <name>UnitType</name>
    <message>
        <source>unitless</source>
        <translation>bez jednostki</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metr</translation>
    </message>
    <message>
        <source>yottameter</source>
        <translation>jottametr</translation>
    </message>
    <message>
        <source>zettameter</source>
        <translation>zettametr</translation>
    </message>
    <message>
        <source>exameter</source>
        <translation>eksametr</translation>
    </message>
    <message>
        <source>petameter</source>
        <translation>petametr</translation>
    </message>
    <message>
        <source>terameter</source>
        <translation>terametr</translation>
    </message>
    <message>
        <source>gigameter</source>
        <translation>gigametr</translation>
    </message>
    <message>
        <source>megameter</source>
        <translation>megametr</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>kilometr</translation>
    </message>
    <message>
        <source>hectometer</source>
        <translation>hektometr</translation>
    </message>
    <message>
        <source>decameter</source>
        <translation>dekametr</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>decymetr</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centymetr</translation>
    </message>
    <message>
        <source>millimeter</source>
        <translation>milimetr</translation>
    </message>
    <message>
        <source>micrometer</source>
        <translation>mikrometr</translation>
    </message>
    <message>
        <source>nanometer</source>
        <translation>nanometr</translation>
    </message>
    <message>
        <source>picometer</source>
        <translation>pikometr</translation>
    </message>
    <message>
        <source>femtometer</source>
        <translation>femtometr</translation>
    </message>
    <message>
        <source>attometer</source>
        <translation>attometr</translation>
    </message>
    <message>
        <source>zeptometer</source>
        <translation>zeptometr</translation>
    </message>
    <message>
        <source>yoctometer</source>
        <translation>joktometr</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal angielski</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>stopa</translation>
    </message>
    <message>
        <source>foot (Benoit)</source>
        <translation>stopa (Benoit)</translation>
    </message>
    <message>
        <source>foot (Clarke's; Cape)</source>
        <translation>stopa (Clarke; Przylądek)</translation>
    </message>
    <message>
        <source>foot (Indian)</source>
        <translation>stopa (indyjska)</translation>
    </message>
    <message>
        <source>foot (Sear's)</source>
        <translation>stopa (Searsa)</translation>
    </message>
    <message>
        <source>foot (U.S. Survey)</source>
        <translation>stopa (geodezyjna USA)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>jard</translation>
    </message>
    <message>
        <source>chain</source>
        <translation>łańcuch</translation>
    </message>
    <message>
        <source>chain (Ramsden's; Engineer's)</source>
        <translation>łańcuch (Ramsdena; inżynierski)</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>mila</translation>
    </message>
    <message>
        <source>geographical mile</source>
        <translation>mila geograficzna</translation>
    </message>
    <message>
        <source>mile (U.S. Survey)</source>
        <translation>mila (geodezyjna USA)</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>mila morska</translation>
    </message>
    <message>
        <source>statute mile</source>
        <translation>mila ustawowa</translation>
    </message>
    <message>
        <source>nautical mile (admiralty)</source>
        <translation>mila morska (admiralicji)</translation>
    </message>
    <message>
        <source>micron</source>
        <translation>mikron</translation>
    </message>
    <message>
        <source>microinch</source>
        <translation>mikrocal</translation>
    </message>
    <message>
        <source>angstrom</source>
        <translation>angstrem</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>jednostka astronomiczna</translation>
    </message>
    <message>
        <source>cable</source>
        <translation>kabel</translation>
    </message>
    <message>
        <source>cubit</source>
        <translation>łokieć</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>sążeń</translation>
    </message>
    <message>
        <source>hand</source>
        <translation>hand</translation>
    </message>
    <message>
        <source>light-year</source>
        <translation>rok świetlny</translation>
    </message>
    <message>
        <source>span</source>
        <translation>piędź</translation>
    </message>
    <message>
        <source>span (cloth)</source>
        <translation>piędź (sukienna)</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsek</translation>
    </message>
    <message>
        <source>nautical league</source>
        <translation>liga morska</translation>
    </message>
    <message>
        <source>league</source>
        <translation>liga</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mil (Sweden and Norway)</source>
        <translation>mil (Szwecja i Norwegia)</translation>
    </message>
    <message>
        <source>link</source>
        <translation>ogniwo</translation>
    </message>
    <message>
        <source>link (Ramsden's; Engineer's)</source>
        <translation>ogniwo (Ramsdena; inżynierskie)</translation>
    </message>
    <message>
        <source>pace</source>
        <translation>krok</translation>
    </message>
    <message>
        <source>palm</source>
        <translation>dłoń</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>pręt</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>lina</translation>
    </message>
    <message>
        <source>skein</source>
        <translation>motek</translation>
    </message>
    <message>
        <source>caliber</source>
        <translation>kaliber</translation>
    </message>
    <message>
        <source>survey inch</source>
        <translation>cal geodezyjny</translation>
    </message>
    <message>
        <source>survey yard</source>
        <translation>jard geodezyjny</translation>
    </message>
    <message>
        <source>survey rod</source>
        <translation>pręt geodezyjny</translation>
    </message>
    <message>
        <source>bolt</source>
        <translation>bela</translation>
    </message>
    <message>
        <source>square meter</source>
        <translation>metr kwadratowy</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>cal kwadratowy</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>stopa kwadratowa</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>jard kwadratowy</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>akr</translation>
    </message>
    <message>
        <source>section</source>
        <translation>sekcja</translation>
    </message>
    <message>
        <source>township</source>
        <translation>township</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hektar</translation>
    </message>
    <message>
        <source>square kilometer</source>
        <translation>kilometr kwadratowy</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>mila kwadratowa</translation>
    </message>
    <message>
        <source>square centimeter</source>
        <translation>centymetr kwadratowy</translation>
    </message>
    <message>
        <source>square millimeter</source>
        <translation>milimetr kwadratowy</translation>
    </message>
    <message>
        <source>circular mil</source>
        <translation>mil kołowy</translation>
    </message>
    <message>
        <source>kilo-circular mil</source>
        <translation>kilomil kołowy</translation>
    </message>
    <message>
        <source>are</source>
        <translation>ar</translation>
    </message>
    <message>
        <source>barn</source>
        <translation>barn</translation>
    </message>
    <message>
        <source>centare</source>
        <translation>centyar</translation>
    </message>
    <message>
        <source>square angstrom</source>
        <translation>angstrem kwadratowy</translation>
    </message>
    <message>
        <source>square bolt</source>
        <translation>bela kwadratowa</translation>
    </message>
    <message>
        <source>square cable</source>
        <translation>kabel kwadratowy</translation>
    </message>
    <message>
        <source>square caliber</source>
        <translation>kaliber kwadratowy</translation>
    </message>
    <message>
        <source>square cubit</source>
        <translation>łokieć kwadratowy</translation>
    </message>
    <message>
        <source>square decimeter</source>
        <translation>decymetr kwadratowy</translation>
    </message>
    <message>
        <source>square fathom</source>
        <translation>sążeń kwadratowy</translation>
    </message>
    <message>
        <source>square furlong</source>
        <translation>furlong kwadratowy</translation>
    </message>
    <message>
        <source>square gigameter</source>
        <translation>gigametr kwadratowy</translation>
    </message>
    <message>
        <source>square hand</source>
        <translation>hand kwadratowy</translation>
    </message>
    <message>
        <source>square nautical league</source>
        <translation>liga morska kwadratowa</translation>
    </message>
    <message>
        <source>square league (statute)</source>
        <translation>liga kwadratowa (ustawowa)</translation>
    </message>
    <message>
        <source>square light-year</source>
        <translation>rok świetlny kwadratowy</translation>
    </message>
    <message>
        <source>square link</source>
        <translation>ogniwo kwadratowe</translation>
    </message>
    <message>
        <source>square micron</source>
        <translation>mikron kwadratowy</translation>
    </message>
    <message>
        <source>square mile (UK nautical)</source>
        <translation>mila kwadratowa (morska, Wielka Brytania)</translation>
    </message>
    <message>
        <source>square mile (statute)</source>
        <translation>mila kwadratowa (ustawowa)</translation>
    </message>
    <message>
        <source>square millimicron</source>
        <translation>milimikron kwadratowy</translation>
    </message>
    <message>
        <source>square pace</source>
        <translation>krok kwadratowy</translation>
    </message>
    <message>
        <source>square palm</source>
        <translation>dłoń kwadratowa</translation>
    </message>
    <message>
        <source>square parsec</source>
        <translation>parsek kwadratowy</translation>
    </message>
    <message>
        <source>square perch</source>
        <translation>perch kwadratowy</translation>
    </message>
    <message>
        <source>square rope</source>
        <translation>lina kwadratowa</translation>
    </message>
    <message>
        <source>square skein</source>
        <translation>motek kwadratowy</translation>
    </message>
    <message>
        <source>square span</source>
        <translation>piędź kwadratowa</translation>
    </message>
    <message>
        <source>square survey foot</source>
        <translation>stopa geodezyjna kwadratowa</translation>
    </message>
    <message>
        <source>square chain</source>
        <translation>łańcuch kwadratowy</translation>
    </message>
    <message>
        <source>square mil</source>
        <translation>mil kwadratowy</translation>
    </message>
    <message>
        <source>square astronomical unit</source>
        <translation>jednostka astronomiczna kwadratowa</translation>
    </message>
    <message>
        <source>survey acre</source>
        <translation>akr geodezyjny</translation>
    </message>
    <message>
        <source>square survey yard</source>
        <translation>jard geodezyjny kwadratowy</translation>
    </message>
    <message>
        <source>board</source>
        <translation>deska</translation>
    </message>
    <message>
        <source>cord</source>
        <translation>kord</translation>
    </message>
    <message>
        <source>square microinch</source>
        <translation>mikrocal kwadratowy</translation>
    </message>
    <message>
        <source>square micrometer</source>
        <translation>mikrometr kwadratowy</translation>
    </message>
    <message>
        <source>liter</source>
        <translation>litr</translation>
    </message>
    <message>
        <source>cubic centimeter</source>
        <translation>centymetr sześcienny</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>łyżka stołowa</translation>
    </message>
    <message>
        <source>tablespoon (Canadian)</source>
        <translation>łyżka stołowa (kanadyjska)</translation>
    </message>
    <message>
        <source>tablespoon (U.S.)</source>
        <translation>łyżka stołowa (USA)</translation>
    </message>
    <message>
        <source>fluid ounce (imperial)</source>
        <translation>uncja płynu angielska</translation>
    </message>
    <message>
        <source>fluid ounce (U.S.)</source>
        <translation>uncja płynu amerykańska</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>szklanka</translation>
    </message>
    <message>
        <source>cup (Canadian)</source>
        <translation>szklanka (kanadyjska)</translation>
    </message>
    <message>
        <source>cup (U.S.)</source>
        <translation>ćwierćkwarta amerykańska</translation>
    </message>
    <message>
        <source>quart (imperial)</source>
        <translation>kwarta angielska</translation>
    </message>
    <message>
        <source>quart (U.S. fluid)</source>
        <translation>kwarta amerykańska</translation>
    </message>
    <message>
        <source>quart (U.S. dry)</source>
        <translation>kwarta (USA, sucha)</translation>
    </message>
    <message>
        <source>gallon (imperial)</source>
        <translation>galon angielski</translation>
    </message>
    <message>
        <source>gallon (U.S. fluid; Wine)</source>
        <translation>galon amerykański</translation>
    </message>
    <message>
        <source>gallon (U.S. dry)</source>
        <translation>galon (USA, suchy)</translation>
    </message>
    <message>
        <source>beer gallon</source>
        <translation>galon piwny</translation>
    </message>
    <message>
        <source>bushel (imperial)</source>
        <translation>buszel (angielski)</translation>
    </message>
    <message>
        <source>bushel (U.S. dry level)</source>
        <translation>buszel (USA, suchy, płaski)</translation>
    </message>
    <message>
        <source>bushel (U.S. dry heaped)</source>
        <translation>buszel (USA, suchy, z nadmiarem)</translation>
    </message>
    <message>
        <source>centiliter</source>
        <translation>centylitr</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>stopa sześcienna</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>cal sześcienny</translation>
    </message>
    <message>
        <source>cubic meter</source>
        <translation>metr sześcienny</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>jard sześcienny</translation>
    </message>
    <message>
        <source>fluid dram</source>
        <translation>drachma płynu</translation>
    </message>
    <message>
        <source>microliter</source>
        <translation>mikrolitr</translation>
    </message>
    <message>
        <source>milliliter</source>
        <translation>mililitr</translation>
    </message>
    <message>
        <source>pint (imperial)</source>
        <translation>pinta (angielska)</translation>
    </message>
    <message>
        <source>pint (U.S. fluid)</source>
        <translation>półkwarta amerykańska</translation>
    </message>
    <message>
        <source>pint (U.S. dry)</source>
        <translation>pinta (USA, sucha)</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>łyżeczka</translation>
    </message>
    <message>
        <source>teaspoon (Canadian)</source>
        <translation>łyżeczka (kanadyjska)</translation>
    </message>
    <message>
        <source>teaspoon (U.S.)</source>
        <translation>łyżeczka (USA)</translation>
    </message>
    <message>
        <source>teaspoon (imperial)</source>
        <translation>łyżeczka (angielska)</translation>
    </message>
    <message>
        <source>cubic millimeter</source>
        <translation>milimetr sześcienny</translation>
    </message>
    <message>
        <source>barrel (imperial)</source>
        <translation>baryłka (angielska)</translation>
    </message>
    <message>
        <source>barrel (petroleum)</source>
        <translation>baryłka (naftowa)</translation>
    </message>
    <message>
        <source>barrel (U.S. dry)</source>
        <translation>baryłka (USA, sucha)</translation>
    </message>
    <message>
        <source>barrel (U.S. fluid)</source>
        <translation>baryłka (USA, płynna)</translation>
    </message>
    <message>
        <source>board-foot</source>
        <translation>stopa deskowa</translation>
    </message>
    <message>
        <source>decistere</source>
        <translation>decystr</translation>
    </message>
    <message>
        <source>dekaliter</source>
        <translation>dekalitr</translation>
    </message>
    <message>
        <source>dekastere</source>
        <translation>dekastr</translation>
    </message>
    <message>
        <source>dram</source>
        <translation>drachma</translation>
    </message>
    <message>
        <source>firkin</source>
        <translation>firkin</translation>
    </message>
    <message>
        <source>cubic angstrom</source>
        <translation>angstrem sześcienny</translation>
    </message>
    <message>
        <source>cubic astronomical unit</source>
        <translation>jednostka astronomiczna sześcienna</translation>
    </message>
    <message>
        <source>cubic bolt</source>
        <translation>bela sześcienna</translation>
    </message>
    <message>
        <source>cubic cable</source>
        <translation>kabel sześcienny</translation>
    </message>
    <message>
        <source>cubic caliber</source>
        <translation>kaliber sześcienny</translation>
    </message>
    <message>
        <source>cubic chain</source>
        <translation>łańcuch sześcienny</translation>
    </message>
    <message>
        <source>cubic cubit</source>
        <translation>łokieć sześcienny</translation>
    </message>
    <message>
        <source>cubic fathom</source>
        <translation>sążeń sześcienny</translation>
    </message>
    <message>
        <source>cubic furlong</source>
        <translation>furlong sześcienny</translation>
    </message>
    <message>
        <source>cubic gigameter</source>
        <translation>gigametr sześcienny</translation>
    </message>
    <message>
        <source>cubic hand</source>
        <translation>hand sześcienny</translation>
    </message>
    <message>
        <source>cubic hectometer</source>
        <translation>hektometr sześcienny</translation>
    </message>
    <message>
        <source>cubic nautical league</source>
        <translation>liga morska sześcienna</translation>
    </message>
    <message>
        <source>cubic league (statute)</source>
        <translation>liga sześcienna (ustawowa)</translation>
    </message>
    <message>
        <source>cubic light-year</source>
        <translation>rok świetlny sześcienny</translation>
    </message>
    <message>
        <source>cubic link</source>
        <translation>ogniwo sześcienne</translation>
    </message>
    <message>
        <source>cubic mil</source>
        <translation>mil sześcienny</translation>
    </message>
    <message>
        <source>cubic mile (UK nautical)</source>
        <translation>mila sześcienna (morska, Wielka Brytania)</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>mila sześcienna</translation>
    </message>
    <message>
        <source>cubic nautical mile</source>
        <translation>mila morska sześcienna</translation>
    </message>
    <message>
        <source>cubic mile (statute)</source>
        <translation>mila sześcienna (ustawowa)</translation>
    </message>
    <message>
        <source>cubic millimicron</source>
        <translation>milimikron sześcienny</translation>
    </message>
    <message>
        <source>cubic pace</source>
        <translation>krok sześcienny</translation>
    </message>
    <message>
        <source>cubic palm</source>
        <translation>dłoń sześcienna</translation>
    </message>
    <message>
        <source>cubic parsec</source>
        <translation>parsek sześcienny</translation>
    </message>
    <message>
        <source>cubic perch</source>
        <translation>perch sześcienny</translation>
    </message>
    <message>
        <source>cubic rope</source>
        <translation>lina sześcienna</translation>
    </message>
    <message>
        <source>cubic skein</source>
        <translation>motek sześcienny</translation>
    </message>
    <message>
        <source>cubic span</source>
        <translation>piędź sześcienna</translation>
    </message>
    <message>
        <source>cubic survey foot</source>
        <translation>stopa geodezyjna sześcienna</translation>
    </message>
    <message>
        <source>cubic decimeter</source>
        <translation>decymetr sześcienny</translation>
    </message>
    <message>
        <source>tun</source>
        <translation>beczka</translation>
    </message>
    <message>
        <source>peck</source>
        <translation>peck</translation>
    </message>
    <message>
        <source>peck (U.S. dry)</source>
        <translation>peck (USA, suchy)</translation>
    </message>
    <message>
        <source>peck (imperial)</source>
        <translation>peck (angielski)</translation>
    </message>
    <message>
        <source>minim (imperial)</source>
        <translation>minim (angielski)</translation>
    </message>
    <message>
        <source>minim (U.S.)</source>
        <translation>minim (USA)</translation>
    </message>
    <message>
        <source>kiloliter</source>
        <translation>kilolitr</translation>
    </message>
    <message>
        <source>hogshead (U.S.)</source>
        <translation>hogshead (USA)</translation>
    </message>
    <message>
        <source>hogshead (imperial)</source>
        <translation>hogshead (angielski)</translation>
    </message>
    <message>
        <source>gill (imperial)</source>
        <translation>gill (angielski)</translation>
    </message>
    <message>
        <source>gill (U.S.)</source>
        <translation>gill (USA)</translation>
    </message>
    <message>
        <source>cubic survey yard</source>
        <translation>jard geodezyjny sześcienny</translation>
    </message>
    <message>
        <source>cord-foot</source>
        <translation>stopa drewna (cord-foot)</translation>
    </message>
    <message>
        <source>cord (firewood)</source>
        <translation>kord (drewno opałowe)</translation>
    </message>
    <message>
        <source>register ton</source>
        <translation>tona rejestrowa</translation>
    </message>
    <message>
        <source>acre-foot</source>
        <translation>akrostopa</translation>
    </message>
    <message>
        <source>acre-inch</source>
        <translation>akrocal</translation>
    </message>
    <message>
        <source>cubic microinch</source>
        <translation>mikrocal sześcienny</translation>
    </message>
    <message>
        <source>cubic micrometer</source>
        <translation>mikrometr sześcienny</translation>
    </message>
    <message>
        <source>cubic kilometer</source>
        <translation>kilometr sześcienny</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogram</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gram</translation>
    </message>
    <message>
        <source>yottagram</source>
        <translation>jottagram</translation>
    </message>
    <message>
        <source>zettagram</source>
        <translation>zettagram</translation>
    </message>
    <message>
        <source>exagram</source>
        <translation>eksagram</translation>
    </message>
    <message>
        <source>petagram</source>
        <translation>petagram</translation>
    </message>
    <message>
        <source>teragram</source>
        <translation>teragram</translation>
    </message>
    <message>
        <source>gigagram</source>
        <translation>gigagram</translation>
    </message>
    <message>
        <source>megagram</source>
        <translation>megagram</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>hektogram</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>dekagram</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>decygram</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>centygram</translation>
    </message>
    <message>
        <source>milligram</source>
        <translation>miligram</translation>
    </message>
    <message>
        <source>microgram</source>
        <translation>mikrogram</translation>
    </message>
    <message>
        <source>nanogram</source>
        <translation>nanogram</translation>
    </message>
    <message>
        <source>picogram</source>
        <translation>pikogram</translation>
    </message>
    <message>
        <source>femtogram</source>
        <translation>femtogram</translation>
    </message>
    <message>
        <source>attogram</source>
        <translation>attogram</translation>
    </message>
    <message>
        <source>zeptogram</source>
        <translation>zeptogram</translation>
    </message>
    <message>
        <source>yoctogram</source>
        <translation>joktogram</translation>
    </message>
    <message>
        <source>pound (meter)</source>
        <translation>funt (metryczny)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>funt</translation>
    </message>
    <message>
        <source>pound (troy)</source>
        <translation>funt (trojański)</translation>
    </message>
    <message>
        <source>ounce (avoirdupois)</source>
        <translation>uncja (avoirdupois)</translation>
    </message>
    <message>
        <source>ounce (apothecary; troy)</source>
        <translation>uncja trojańska</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>kamień</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tona krótka</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tona długa</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>karat</translation>
    </message>
    <message>
        <source>carat (metric)</source>
        <translation>karat (metryczny)</translation>
    </message>
    <message>
        <source>dram (avoirdupois)</source>
        <translation>drachma (avoirdupois)</translation>
    </message>
    <message>
        <source>dram (apothecary; troy)</source>
        <translation>drachma (aptekarska; trojańska)</translation>
    </message>
    <message>
        <source>pennyweight</source>
        <translation>pennyweight</translation>
    </message>
    <message>
        <source>tael</source>
        <translation>tael</translation>
    </message>
    <message>
        <source>tola</source>
        <translation>tola</translation>
    </message>
    <message>
        <source>long hundredweight</source>
        <translation>cetnar długi</translation>
    </message>
    <message>
        <source>short hundredweight</source>
        <translation>cetnar krótki</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>gran</translation>
    </message>
    <message>
        <source>pearl grain</source>
        <translation>gran perłowy</translation>
    </message>
    <message>
        <source>dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>kilodalton</source>
        <translation>kilodalton</translation>
    </message>
    <message>
        <source>slug</source>
        <translation>slug</translation>
    </message>
    <message>
        <source>kilogram per meter</source>
        <translation>kilogram na metr</translation>
    </message>
    <message>
        <source>pound per foot</source>
        <translation>funt na stopę</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>yottamole</source>
        <translation>jottamol</translation>
    </message>
    <message>
        <source>zettamole</source>
        <translation>zettamol</translation>
    </message>
    <message>
        <source>examole</source>
        <translation>eksamol</translation>
    </message>
    <message>
        <source>petamole</source>
        <translation>petamol</translation>
    </message>
    <message>
        <source>teramole</source>
        <translation>teramol</translation>
    </message>
    <message>
        <source>gigamole</source>
        <translation>gigamol</translation>
    </message>
    <message>
        <source>megamole</source>
        <translation>megamol</translation>
    </message>
    <message>
        <source>kilomole</source>
        <translation>kilomol</translation>
    </message>
    <message>
        <source>hectomole</source>
        <translation>hektomol</translation>
    </message>
    <message>
        <source>decamole</source>
        <translation>dekamol</translation>
    </message>
    <message>
        <source>decimole</source>
        <translation>decymol</translation>
    </message>
    <message>
        <source>centimole</source>
        <translation>centymol</translation>
    </message>
    <message>
        <source>millimole</source>
        <translation>milimol</translation>
    </message>
    <message>
        <source>micromole</source>
        <translation>mikromol</translation>
    </message>
    <message>
        <source>nanomole</source>
        <translation>nanomol</translation>
    </message>
    <message>
        <source>picomole</source>
        <translation>pikomol</translation>
    </message>
    <message>
        <source>femtomole</source>
        <translation>femtomol</translation>
    </message>
    <message>
        <source>attomole</source>
        <translation>attomol</translation>
    </message>
    <message>
        <source>zeptomole</source>
        <translation>zeptomol</translation>
    </message>
    <message>
        <source>yoctomole</source>
        <translation>joktomol</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radian</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>stopień</translation>
    </message>
    <message>
        <source>milliradian</source>
        <translation>miliradian</translation>
    </message>
    <message>
        <source>grad</source>
        <translation>grad</translation>
    </message>
    <message>
        <source>angular mil (NATO)</source>
        <translation>tysięczna (NATO)</translation>
    </message>
    <message>
        <source>angular mil (Sweden)</source>
        <translation>tysięczna (Szwecja)</translation>
    </message>
    <message>
        <source>angular mil (USSR)</source>
        <translation>tysięczna (ZSRR)</translation>
    </message>
    <message>
        <source>angle minute</source>
        <translation>minuta kątowa</translation>
    </message>
    <message>
        <source>angle second</source>
        <translation>sekunda kątowa</translation>
    </message>
    <message>
        <source>milliarc second</source>
        <translation>milisekunda kątowa</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradian</translation>
    </message>
    <message>
        <source>gram per square meter</source>
        <translation>gram na metr kwadratowy</translation>
    </message>
    <message>
        <source>gram per square inch</source>
        <translation>gram na cal kwadratowy</translation>
    </message>
    <message>
        <source>nanogram per liter</source>
        <translation>nanogram na litr</translation>
    </message>
    <message>
        <source>nanogram per deciliter</source>
        <translation>nanogram na decylitr</translation>
    </message>
    <message>
        <source>nanogram per milliliter</source>
        <translation>nanogram na mililitr</translation>
    </message>
    <message>
        <source>nanogram per microliter</source>
        <translation>nanogram na mikrolitr</translation>
    </message>
    <message>
        <source>part per million</source>
        <translation>część na milion</translation>
    </message>
    <message>
        <source>part per billion</source>
        <translation>część na miliard</translation>
    </message>
    <message>
        <source>ampere</source>
        <translation>amper</translation>
    </message>
    <message>
        <source>yottaampere</source>
        <translation>jottaamper</translation>
    </message>
    <message>
        <source>zettaampere</source>
        <translation>zettaamper</translation>
    </message>
    <message>
        <source>exaampere</source>
        <translation>eksaamper</translation>
    </message>
    <message>
        <source>petaampere</source>
        <translation>petaamper</translation>
    </message>
    <message>
        <source>teraampere</source>
        <translation>teraamper</translation>
    </message>
    <message>
        <source>gigaampere</source>
        <translation>gigaamper</translation>
    </message>
    <message>
        <source>megaampere</source>
        <translation>megaamper</translation>
    </message>
    <message>
        <source>kiloampere</source>
        <translation>kiloamper</translation>
    </message>
    <message>
        <source>hectoampere</source>
        <translation>hektoamper</translation>
    </message>
    <message>
        <source>decaampere</source>
        <translation>dekaamper</translation>
    </message>
    <message>
        <source>deciampere</source>
        <translation>decyamper</translation>
    </message>
    <message>
        <source>centiampere</source>
        <translation>centyamper</translation>
    </message>
    <message>
        <source>milliampere</source>
        <translation>miliamper</translation>
    </message>
    <message>
        <source>microampere</source>
        <translation>mikroamper</translation>
    </message>
    <message>
        <source>nanoampere</source>
        <translation>nanoamper</translation>
    </message>
    <message>
        <source>picoampere</source>
        <translation>pikoamper</translation>
    </message>
    <message>
        <source>femtoampere</source>
        <translation>femtoamper</translation>
    </message>
    <message>
        <source>attoampere</source>
        <translation>attoamper</translation>
    </message>
    <message>
        <source>zeptoampere</source>
        <translation>zeptoamper</translation>
    </message>
    <message>
        <source>yoctoampere</source>
        <translation>joktoamper</translation>
    </message>
    <message>
        <source>coulomb</source>
        <translation>kulomb</translation>
    </message>
    <message>
        <source>ampere hour</source>
        <translation>amperogodzina</translation>
    </message>
    <message>
        <source>milliampere hour</source>
        <translation>miliamperogodzina</translation>
    </message>
    <message>
        <source>faraday</source>
        <translation>faraday</translation>
    </message>
    <message>
        <source>farad</source>
        <translation>farad</translation>
    </message>
    <message>
        <source>yottafarad</source>
        <translation>jottafarad</translation>
    </message>
    <message>
        <source>zettafarad</source>
        <translation>zettafarad</translation>
    </message>
    <message>
        <source>exafarad</source>
        <translation>eksafarad</translation>
    </message>
    <message>
        <source>petafarad</source>
        <translation>petafarad</translation>
    </message>
    <message>
        <source>terafarad</source>
        <translation>terafarad</translation>
    </message>
    <message>
        <source>gigafarad</source>
        <translation>gigafarad</translation>
    </message>
    <message>
        <source>megafarad</source>
        <translation>megafarad</translation>
    </message>
    <message>
        <source>kilofarad</source>
        <translation>kilofarad</translation>
    </message>
    <message>
        <source>hectofarad</source>
        <translation>hektofarad</translation>
    </message>
    <message>
        <source>decafarad</source>
        <translation>dekafarad</translation>
    </message>
    <message>
        <source>decifarad</source>
        <translation>decyfarad</translation>
    </message>
    <message>
        <source>centifarad</source>
        <translation>centyfarad</translation>
    </message>
    <message>
        <source>millifarad</source>
        <translation>milifarad</translation>
    </message>
    <message>
        <source>microfarad</source>
        <translation>mikrofarad</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <translation>nanofarad</translation>
    </message>
    <message>
        <source>picofarad</source>
        <translation>pikofarad</translation>
    </message>
    <message>
        <source>femtofarad</source>
        <translation>femtofarad</translation>
    </message>
    <message>
        <source>attofarad</source>
        <translation>attofarad</translation>
    </message>
    <message>
        <source>zeptofarad</source>
        <translation>zeptofarad</translation>
    </message>
    <message>
        <source>yoctofarad</source>
        <translation>joktofarad</translation>
    </message>
    <message>
        <source>kilopicofarad</source>
        <translation>kilopikofarad</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>bod</translation>
    </message>
    <message>
        <source>bit per second</source>
        <translation>bit na sekundę</translation>
    </message>
    <message>
        <source>byte per second</source>
        <translation>bajt na sekundę</translation>
    </message>
    <message>
        <source>kilobaud</source>
        <translation>kilobod</translation>
    </message>
    <message>
        <source>kilobit per second</source>
        <translation>kilobit na sekundę</translation>
    </message>
    <message>
        <source>kilobyte per second</source>
        <translation>kilobajt na sekundę</translation>
    </message>
    <message>
        <source>megabaud</source>
        <translation>megabod</translation>
    </message>
    <message>
        <source>megabit per second</source>
        <translation>megabit na sekundę</translation>
    </message>
    <message>
        <source>megabyte per second</source>
        <translation>megabajt na sekundę</translation>
    </message>
    <message>
        <source>kilogram per cubic meter</source>
        <translation>kilogram na metr sześcienny</translation>
    </message>
    <message>
        <source>kilogram per liter</source>
        <translation>kilogram na litr</translation>
    </message>
    <message>
        <source>gram per liter</source>
        <translation>gram na litr</translation>
    </message>
    <message>
        <source>microgram per milliliter</source>
        <translation>mikrogram na mililitr</translation>
    </message>
    <message>
        <source>milligram per milliliter</source>
        <translation>miligram na mililitr</translation>
    </message>
    <message>
        <source>pound per gallon</source>
        <translation>funt na galon amerykański</translation>
    </message>
    <message>
        <source>ounce per gallon</source>
        <translation>uncja na galon amerykański</translation>
    </message>
    <message>
        <source>pound per cubic foot</source>
        <translation>funt na stopę sześcienną</translation>
    </message>
    <message>
        <source>pound per cubic inch</source>
        <translation>funt na cal sześcienny</translation>
    </message>
    <message>
        <source>gram per cubic centimeter</source>
        <translation>gram na centymetr sześcienny</translation>
    </message>
    <message>
        <source>newton square second per quartic millimeter</source>
        <translation>niuton-sekunda do kwadratu na milimetr do czwartej potęgi</translation>
    </message>
    <message>
        <source>newton per cubic meter</source>
        <translation>niuton na metr sześcienny</translation>
    </message>
    <message>
        <source>kilonewton per cubic meter</source>
        <translation>kiloniuton na metr sześcienny</translation>
    </message>
    <message>
        <source>pound force per cubic foot</source>
        <translation>funt-siła na stopę sześcienną</translation>
    </message>
    <message>
        <source>kip per cubic inch</source>
        <translation>kip na cal sześcienny</translation>
    </message>
    <message>
        <source>kip per cubic foot</source>
        <translation>kip na stopę sześcienną</translation>
    </message>
    <message>
        <source>joule</source>
        <translation>dżul</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>kaloria</translation>
    </message>
    <message>
        <source>kilocalorie</source>
        <translation>kilokaloria</translation>
    </message>
    <message>
        <source>British thermal unit (thermochemical)</source>
        <translation>brytyjska jednostka ciepła (termochemiczna)</translation>
    </message>
    <message>
        <source>British thermal unit (ISO)</source>
        <translation>brytyjska jednostka ciepła (ISO)</translation>
    </message>
    <message>
        <source>British thermal unit (63 degree F)</source>
        <translation>brytyjska jednostka ciepła (63 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (60 degree F)</source>
        <translation>brytyjska jednostka ciepła (60 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (59 degree F)</source>
        <translation>brytyjska jednostka ciepła (59 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (International Table)</source>
        <translation>brytyjska jednostka ciepła (międzynarodowa)</translation>
    </message>
    <message>
        <source>British thermal unit (mean)</source>
        <translation>brytyjska jednostka ciepła (średna)</translation>
    </message>
    <message>
        <source>British thermal unit (39 degree F)</source>
        <translation>brytyjska jednostka ciepła (39 °F)</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>kiloelektronowolt</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>megaelektronowolt</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elektronowolt</translation>
    </message>
    <message>
        <source>erg</source>
        <translation>erg</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilowatogodzina</translation>
    </message>
    <message>
        <source>kilowatt minute</source>
        <translation>kilowat-minuta</translation>
    </message>
    <message>
        <source>kilowatt second</source>
        <translation>kilowat-sekunda</translation>
    </message>
    <message>
        <source>therm (U.S.)</source>
        <translation>therm (USA)</translation>
    </message>
    <message>
        <source>newton meter</source>
        <translation>niutonometr</translation>
    </message>
    <message>
        <source>decanewton meter</source>
        <translation>dekaniuton-metr</translation>
    </message>
    <message>
        <source>kilonewton meter</source>
        <translation>kiloniuton-metr</translation>
    </message>
    <message>
        <source>meganewton meter</source>
        <translation>meganiuton-metr</translation>
    </message>
    <message>
        <source>kilogram force meter</source>
        <translation>kilogram-siła-metr</translation>
    </message>
    <message>
        <source>kilogram force foot</source>
        <translation>kilogram-siła-stopa</translation>
    </message>
    <message>
        <source>ton force foot</source>
        <translation>tona-siła-stopa</translation>
    </message>
    <message>
        <source>ton force meter</source>
        <translation>tona-siła-metr</translation>
    </message>
    <message>
        <source>foot kilopound</source>
        <translation>stopokilofunt</translation>
    </message>
    <message>
        <source>foot pound force</source>
        <translation>stopofunt-siła</translation>
    </message>
    <message>
        <source>calorie (20 degree C)</source>
        <translation>kaloria (20 °C)</translation>
    </message>
    <message>
        <source>calorie (thermochemical)</source>
        <translation>kaloria (termochemiczna)</translation>
    </message>
    <message>
        <source>calorie (15 degree C)</source>
        <translation>kaloria (15 °C)</translation>
    </message>
    <message>
        <source>calorie (mean)</source>
        <translation>kaloria (średna)</translation>
    </message>
    <message>
        <source>calorie (3.98 degree C)</source>
        <translation>kaloria (3,98 °C)</translation>
    </message>
    <message>
        <source>Therm (EC)</source>
        <translation>therm (WE)</translation>
    </message>
    <message>
        <source>cubic meter per second</source>
        <translation>metr sześcienny na sekundę</translation>
    </message>
    <message>
        <source>liter per second</source>
        <translation>litr na sekundę</translation>
    </message>
    <message>
        <source>liter per minute</source>
        <translation>litr na minutę</translation>
    </message>
    <message>
        <source>liter per hour</source>
        <translation>litr na godzinę</translation>
    </message>
    <message>
        <source>gallon per second</source>
        <translation>galon na sekundę</translation>
    </message>
    <message>
        <source>gallon per minute</source>
        <translation>galon na minutę</translation>
    </message>
    <message>
        <source>gallon per hour</source>
        <translation>galon na godzinę</translation>
    </message>
    <message>
        <source>gallon per day</source>
        <translation>galon na dobę</translation>
    </message>
    <message>
        <source>milliliter per minute</source>
        <translation>mililitr na minutę</translation>
    </message>
    <message>
        <source>cubic centimeter per minute</source>
        <translation>centymetr sześcienny na minutę</translation>
    </message>
    <message>
        <source>cubic foot per hour</source>
        <translation>stopa sześcienna na godzinę</translation>
    </message>
    <message>
        <source>cubic foot per minute</source>
        <translation>stopa sześcienna na minutę</translation>
    </message>
    <message>
        <source>cubic foot per second</source>
        <translation>stopa sześcienna na sekundę</translation>
    </message>
    <message>
        <source>cubic inch per minute</source>
        <translation>cal sześcienny na minutę</translation>
    </message>
    <message>
        <source>cubic meter per hour</source>
        <translation>metr sześcienny na godzinę</translation>
    </message>
    <message>
        <source>cubic meter per minute</source>
        <translation>metr sześcienny na minutę</translation>
    </message>
    <message>
        <source>cubic centimeter per second</source>
        <translation>centymetr sześcienny na sekundę</translation>
    </message>
    <message>
        <source>cubic centimeter per hour</source>
        <translation>centymetr sześcienny na godzinę</translation>
    </message>
    <message>
        <source>US gallon per hour</source>
        <translation>galon amerykański na godzinę</translation>
    </message>
    <message>
        <source>US gallon per second</source>
        <translation>galon amerykański na sekundę</translation>
    </message>
    <message>
        <source>Imp gallon per day</source>
        <translation>galon angielski na dobę</translation>
    </message>
    <message>
        <source>Imp gallon per hour</source>
        <translation>galon angielski na godzinę</translation>
    </message>
    <message>
        <source>Imp gallon per minute</source>
        <translation>galon angielski na minutę</translation>
    </message>
    <message>
        <source>Imp gallon per second</source>
        <translation>galon angielski na sekundę</translation>
    </message>
    <message>
        <source>Imp million gallon per day</source>
        <translation>milion galonów angielskich na dobę</translation>
    </message>
    <message>
        <source>liter per day</source>
        <translation>litr na dobę</translation>
    </message>
    <message>
        <source>million liter per day</source>
        <translation>milion litrów na dobę</translation>
    </message>
    <message>
        <source>US gallon per day</source>
        <translation>galon amerykański na dobę</translation>
    </message>
    <message>
        <source>US million gallon per day</source>
        <translation>milion galonów amerykańskich na dobę</translation>
    </message>
    <message>
        <source>cubic foot per day</source>
        <translation>stopa sześcienna na dobę</translation>
    </message>
    <message>
        <source>cubic meter per day</source>
        <translation>metr sześcienny na dobę</translation>
    </message>
    <message>
        <source>cubic yard per minute</source>
        <translation>jard sześcienny na minutę</translation>
    </message>
    <message>
        <source>acre foot per day</source>
        <translation>akrostopa na dobę</translation>
    </message>
    <message>
        <source>acre foot per hour</source>
        <translation>akrostopa na godzinę</translation>
    </message>
    <message>
        <source>acre foot per minute</source>
        <translation>akrostopa na minutę</translation>
    </message>
    <message>
        <source>acre inch per hour</source>
        <translation>akrocal na godzinę</translation>
    </message>
    <message>
        <source>acre inch per minute</source>
        <translation>akrocal na minutę</translation>
    </message>
    <message>
        <source>cubic survey foot per second</source>
        <translation>stopa geodezyjna sześcienna na sekundę</translation>
    </message>
    <message>
        <source>kilogram per second</source>
        <translation>kilogram na sekundę</translation>
    </message>
    <message>
        <source>kilogram per minute</source>
        <translation>kilogram na minutę</translation>
    </message>
    <message>
        <source>kilogram per hour</source>
        <translation>kilogram na godzinę</translation>
    </message>
    <message>
        <source>gram per second</source>
        <translation>gram na sekundę</translation>
    </message>
    <message>
        <source>gram per minute</source>
        <translation>gram na minutę</translation>
    </message>
    <message>
        <source>gram per hour</source>
        <translation>gram na godzinę</translation>
    </message>
    <message>
        <source>pound per second</source>
        <translation>funt na sekundę</translation>
    </message>
    <message>
        <source>pound per minute</source>
        <translation>funt na minutę</translation>
    </message>
    <message>
        <source>pound per hour</source>
        <translation>funt na godzinę</translation>
    </message>
    <message>
        <source>pint per stroke</source>
        <translation>pinta na skok</translation>
    </message>
    <message>
        <source>quart per stroke</source>
        <translation>kwarta na skok</translation>
    </message>
    <message>
        <source>newton</source>
        <translation>niuton</translation>
    </message>
    <message>
        <source>yottanewton</source>
        <translation>jottaniuton</translation>
    </message>
    <message>
        <source>zettanewton</source>
        <translation>zettaniuton</translation>
    </message>
    <message>
        <source>exanewton</source>
        <translation>eksaniuton</translation>
    </message>
    <message>
        <source>petanewton</source>
        <translation>petaniuton</translation>
    </message>
    <message>
        <source>teranewton</source>
        <translation>teraniuton</translation>
    </message>
    <message>
        <source>giganewton</source>
        <translation>giganiuton</translation>
    </message>
    <message>
        <source>meganewton</source>
        <translation>meganiuton</translation>
    </message>
    <message>
        <source>kilonewton</source>
        <translation>kiloniuton</translation>
    </message>
    <message>
        <source>hectonewton</source>
        <translation>hektoniuton</translation>
    </message>
    <message>
        <source>decanewton</source>
        <translation>dekaniuton</translation>
    </message>
    <message>
        <source>decinewton</source>
        <translation>decyniuton</translation>
    </message>
    <message>
        <source>centinewton</source>
        <translation>centyniuton</translation>
    </message>
    <message>
        <source>millinewton</source>
        <translation>miliniuton</translation>
    </message>
    <message>
        <source>micronewton</source>
        <translation>mikroniuton</translation>
    </message>
    <message>
        <source>nanonewton</source>
        <translation>nanoniuton</translation>
    </message>
    <message>
        <source>piconewton</source>
        <translation>pikoniuton</translation>
    </message>
    <message>
        <source>femtonewton</source>
        <translation>femtoniuton</translation>
    </message>
    <message>
        <source>attonewton</source>
        <translation>attoniuton</translation>
    </message>
    <message>
        <source>zeptonewton</source>
        <translation>zeptoniuton</translation>
    </message>
    <message>
        <source>yoctonewton</source>
        <translation>joktoniuton</translation>
    </message>
    <message>
        <source>kilopound</source>
        <translation>kilofunt</translation>
    </message>
    <message>
        <source>kilogram-force</source>
        <translation>kilogram-siła</translation>
    </message>
    <message>
        <source>pound force</source>
        <translation>funt-siła</translation>
    </message>
    <message>
        <source>kip</source>
        <translation>kip</translation>
    </message>
    <message>
        <source>ton force</source>
        <translation>tona-siła</translation>
    </message>
    <message>
        <source>dyne</source>
        <translation>dyna</translation>
    </message>
    <message>
        <source>lbforce</source>
        <translation>funt-siła (lbf)</translation>
    </message>
    <message>
        <source>ounce force</source>
        <translation>uncja-siła</translation>
    </message>
    <message>
        <source>newton per meter</source>
        <translation>niuton na metr</translation>
    </message>
    <message>
        <source>kilopound per foot</source>
        <translation>kilofunt na stopę</translation>
    </message>
    <message>
        <source>kilogram force per meter</source>
        <translation>kilogram-siła na metr</translation>
    </message>
    <message>
        <source>ton force per meter</source>
        <translation>tona-siła na metr</translation>
    </message>
    <message>
        <source>pound-force per foot</source>
        <translation>funt-siła na stopę</translation>
    </message>
    <message>
        <source>decanewton per meter</source>
        <translation>dekaniuton na metr</translation>
    </message>
    <message>
        <source>kilonewton per meter</source>
        <translation>kiloniuton na metr</translation>
    </message>
    <message>
        <source>meganewton per meter</source>
        <translation>meganiuton na metr</translation>
    </message>
    <message>
        <source>kip per foot</source>
        <translation>kip na stopę</translation>
    </message>
    <message>
        <source>kip per inch</source>
        <translation>kip na cal</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>herc</translation>
    </message>
    <message>
        <source>kilohertz</source>
        <translation>kiloherc</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>megaherc</translation>
    </message>
    <message>
        <source>gigahertz</source>
        <translation>gigaherc</translation>
    </message>
    <message>
        <source>terahertz</source>
        <translation>teraherc</translation>
    </message>
    <message>
        <source>cycle per second</source>
        <translation>cykl na sekundę</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>obrót na minutę</translation>
    </message>
    <message>
        <source>flash per second</source>
        <translation>błysk na sekundę</translation>
    </message>
    <message>
        <source>flash per minute</source>
        <translation>błysk na minutę</translation>
    </message>
    <message>
        <source>henry</source>
        <translation>henr</translation>
    </message>
    <message>
        <source>nanohenry</source>
        <translation>nanohenr</translation>
    </message>
    <message>
        <source>microhenry</source>
        <translation>mikrohenr</translation>
    </message>
    <message>
        <source>millihenry</source>
        <translation>milihenr</translation>
    </message>
    <message>
        <source>gauss</source>
        <translation>gaus</translation>
    </message>
    <message>
        <source>milligauss</source>
        <translation>miligaus</translation>
    </message>
    <message>
        <source>tesla</source>
        <translation>tesla</translation>
    </message>
    <message>
        <source>gamma</source>
        <translation>gamma</translation>
    </message>
    <message>
        <source>weber</source>
        <translation>weber</translation>
    </message>
    <message>
        <source>maxwell</source>
        <translation>makswel</translation>
    </message>
    <message>
        <source>watt</source>
        <translation>wat</translation>
    </message>
    <message>
        <source>horsepower (metric)</source>
        <translation>koń mechaniczny (metryczny)</translation>
    </message>
    <message>
        <source>horsepower (European electrical)</source>
        <translation>koń mechaniczny (europejski elektryczny)</translation>
    </message>
    <message>
        <source>horsepower (Imperial mechanical)</source>
        <translation>koń mechaniczny (angielski mechaniczny)</translation>
    </message>
    <message>
        <source>horsepower (Imperial electrical)</source>
        <translation>koń mechaniczny (angielski elektryczny)</translation>
    </message>
    <message>
        <source>kilocalorie per hour</source>
        <translation>kilokaloria na godzinę</translation>
    </message>
    <message>
        <source>kilowatt</source>
        <translation>kilowat</translation>
    </message>
    <message>
        <source>megawatt</source>
        <translation>megawat</translation>
    </message>
    <message>
        <source>microwatt</source>
        <translation>mikrowat</translation>
    </message>
    <message>
        <source>volt ampere</source>
        <translation>wolt-amper</translation>
    </message>
    <message>
        <source>millivolt ampere</source>
        <translation>miliwolt-amper</translation>
    </message>
    <message>
        <source>kilovolt ampere</source>
        <translation>kilowolt-amper</translation>
    </message>
    <message>
        <source>megavolt ampere</source>
        <translation>megawolt-amper</translation>
    </message>
    <message>
        <source>milliwatt</source>
        <translation>miliwat</translation>
    </message>
    <message>
        <source>kilogram force meter per second</source>
        <translation>kilogram-siła-metr na sekundę</translation>
    </message>
    <message>
        <source>foot pound-force per second</source>
        <translation>stopofunt na sekundę</translation>
    </message>
    <message>
        <source>calorie per second</source>
        <translation>kaloria na sekundę</translation>
    </message>
    <message>
        <source>kilocalorie per second</source>
        <translation>kilokaloria na sekundę</translation>
    </message>
    <message>
        <source>British thermal unit (International Table) per second</source>
        <translation>brytyjska jednostka ciepła (międzynarodowa) na sekundę</translation>
    </message>
    <message>
        <source>British thermal unit (International Table) per hour</source>
        <translation>brytyjska jednostka ciepła (międzynarodowa) na godzinę</translation>
    </message>
    <message>
        <source>million British thermal unit (International Table) per hour</source>
        <translation>milion brytyjskich jednostek ciepła (międzynarodowych) na godzinę</translation>
    </message>
    <message>
        <source>thousand British thermal unit (International Table) per hour</source>
        <translation>tysiąc brytyjskich jednostek ciepła (międzynarodowych) na godzinę</translation>
    </message>
    <message>
        <source>ton of refrigeration</source>
        <translation>tona chłodnicza</translation>
    </message>
    <message>
        <source>watt per cubic meter</source>
        <translation>wat na metr sześcienny</translation>
    </message>
    <message>
        <source>watt per cubic foot</source>
        <translation>wat na stopę sześcienną</translation>
    </message>
    <message>
        <source>British thermal unit per hour cubic foot</source>
        <translation>brytyjska jednostka ciepła na godzinę na stopę sześcienną</translation>
    </message>
    <message>
        <source>watt per kilogram</source>
        <translation>wat na kilogram</translation>
    </message>
    <message>
        <source>watt per square meter</source>
        <translation>wat na metr kwadratowy</translation>
    </message>
    <message>
        <source>kilowatt per square meter</source>
        <translation>kilowat na metr kwadratowy</translation>
    </message>
    <message>
        <source>kilowatt per square foot</source>
        <translation>kilowat na stopę kwadratową</translation>
    </message>
    <message>
        <source>watt per square foot</source>
        <translation>wat na stopę kwadratową</translation>
    </message>
    <message>
        <source>British thermal unit per hour square foot</source>
        <translation>brytyjska jednostka ciepła na godzinę na stopę kwadratową</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>bar absolute</source>
        <translation>bar absolutny</translation>
    </message>
    <message>
        <source>bar gauge</source>
        <translation>bar nadciśnienia</translation>
    </message>
    <message>
        <source>inch of mercury</source>
        <translation>cal słupa rtęci</translation>
    </message>
    <message>
        <source>inch of water</source>
        <translation>cal słupa wody</translation>
    </message>
    <message>
        <source>kilobar</source>
        <translation>kilobar</translation>
    </message>
    <message>
        <source>kilogram per square centimeter</source>
        <translation>kilogram na centymetr kwadratowy</translation>
    </message>
    <message>
        <source>kilopascal</source>
        <translation>kilopaskal</translation>
    </message>
    <message>
        <source>kilopound per square inch</source>
        <translation>kilofunt na cal kwadratowy</translation>
    </message>
    <message>
        <source>mega pascal</source>
        <translation>megapaskal</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>millibar</translation>
    </message>
    <message>
        <source>millimeter of mercury</source>
        <translation>milimetr słupa rtęci</translation>
    </message>
    <message>
        <source>milli pascal</source>
        <translation>milipaskal</translation>
    </message>
    <message>
        <source>pascal</source>
        <translation>paskal</translation>
    </message>
    <message>
        <source>pound per square inch (atmosphere)</source>
        <translation>funt na cal kwadratowy (absolutne)</translation>
    </message>
    <message>
        <source>pound per square inch (gauge)</source>
        <translation>funt na cal kwadratowy (nadciśnienie)</translation>
    </message>
    <message>
        <source>pound per square foot</source>
        <translation>funt na stopę kwadratową</translation>
    </message>
    <message>
        <source>pound per square inch</source>
        <translation>funt na cal kwadratowy</translation>
    </message>
    <message>
        <source>atmosphere (standard)</source>
        <translation>atmosfera (normalna)</translation>
    </message>
    <message>
        <source>atmosphere (metric)</source>
        <translation>atmosfera (metryczna)</translation>
    </message>
    <message>
        <source>torr</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>newton per square millimeter</source>
        <translation>niuton na milimetr kwadratowy</translation>
    </message>
    <message>
        <source>newton per square meter</source>
        <translation>niuton na metr kwadratowy</translation>
    </message>
    <message>
        <source>decanewton per square millimeter</source>
        <translation>dekaniuton na milimetr kwadratowy</translation>
    </message>
    <message>
        <source>decanewton per square meter</source>
        <translation>dekaniuton na metr kwadratowy</translation>
    </message>
    <message>
        <source>kilonewton per square meter</source>
        <translation>kiloniuton na metr kwadratowy</translation>
    </message>
    <message>
        <source>meganewton per square meter</source>
        <translation>meganiuton na metr kwadratowy</translation>
    </message>
    <message>
        <source>kilopound per square foot</source>
        <translation>kilofunt na stopę kwadratową</translation>
    </message>
    <message>
        <source>kilogram force per square millimeter</source>
        <translation>kilogram-siła na milimetr kwadratowy</translation>
    </message>
    <message>
        <source>kilogram force per square centimeter</source>
        <translation>kilogram-siła na centymetr kwadratowy</translation>
    </message>
    <message>
        <source>kilogram force per square meter</source>
        <translation>kilogram-siła na metr kwadratowy</translation>
    </message>
    <message>
        <source>ton force per square centimeter</source>
        <translation>tona-siła na centymetr kwadratowy</translation>
    </message>
    <message>
        <source>ton force per square meter</source>
        <translation>tona-siła na metr kwadratowy</translation>
    </message>
    <message>
        <source>ton force per square foot</source>
        <translation>tona-siła na stopę kwadratową</translation>
    </message>
    <message>
        <source>pound force per square inch</source>
        <translation>funt-siła na cal kwadratowy</translation>
    </message>
    <message>
        <source>foot of water</source>
        <translation>stopa słupa wody</translation>
    </message>
    <message>
        <source>kip per square inch</source>
        <translation>kip na cal kwadratowy</translation>
    </message>
    <message>
        <source>kip per square foot</source>
        <translation>kip na stopę kwadratową</translation>
    </message>
    <message>
        <source>pound force per square foot</source>
        <translation>funt-siła na stopę kwadratową</translation>
    </message>
    <message>
        <source>gigapascal</source>
        <translation>gigapaskal</translation>
    </message>
    <message>
        <source>dyne per square centimeter</source>
        <translation>dyna na centymetr kwadratowy</translation>
    </message>
    <message>
        <source>newton per square micrometer</source>
        <translation>niuton na mikrometr kwadratowy</translation>
    </message>
    <message>
        <source>meter per newton</source>
        <translation>metr na niuton</translation>
    </message>
    <message>
        <source>meter per kilonewton</source>
        <translation>metr na kiloniuton</translation>
    </message>
    <message>
        <source>foot per kip</source>
        <translation>stopa na kip</translation>
    </message>
    <message>
        <source>square meter per newton</source>
        <translation>metr kwadratowy na niuton</translation>
    </message>
    <message>
        <source>square meter per kilonewton</source>
        <translation>metr kwadratowy na kiloniuton</translation>
    </message>
    <message>
        <source>square foot per kip</source>
        <translation>stopa kwadratowa na kip</translation>
    </message>
    <message>
        <source>cubic meter per newton</source>
        <translation>metr sześcienny na niuton</translation>
    </message>
    <message>
        <source>cubic meter per kilonewton</source>
        <translation>metr sześcienny na kiloniuton</translation>
    </message>
    <message>
        <source>cubic foot per kip</source>
        <translation>stopa sześcienna na kip</translation>
    </message>
    <message>
        <source>newton-meter per meter</source>
        <translation>niutonometr na metr</translation>
    </message>
    <message>
        <source>decanewton-meter per meter</source>
        <translation>dekaniuton-metr na metr</translation>
    </message>
    <message>
        <source>kilonewton-meter per meter</source>
        <translation>kiloniuton-metr na metr</translation>
    </message>
    <message>
        <source>meganewton-meter per meter</source>
        <translation>meganiuton-metr na metr</translation>
    </message>
    <message>
        <source>kip-foot per foot</source>
        <translation>kip-stopa na stopę</translation>
    </message>
    <message>
        <source>kilogram force-meter per meter</source>
        <translation>kilogram-siła-metr na metr</translation>
    </message>
    <message>
        <source>ton force-meter per meter</source>
        <translation>tona-siła-metr na metr</translation>
    </message>
    <message>
        <source>pound-force foot per foot</source>
        <translation>stopofunt na stopę</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>om</translation>
    </message>
    <message>
        <source>kilohm</source>
        <translation>kiloom</translation>
    </message>
    <message>
        <source>gigaohm</source>
        <translation>gigaom</translation>
    </message>
    <message>
        <source>megohm</source>
        <translation>megaom</translation>
    </message>
    <message>
        <source>microohm</source>
        <translation>mikroom</translation>
    </message>
    <message>
        <source>milliohm</source>
        <translation>miliom</translation>
    </message>
    <message>
        <source>siemens</source>
        <translation>simens</translation>
    </message>
    <message>
        <source>mho</source>
        <translation>mho</translation>
    </message>
    <message>
        <source>meter per second</source>
        <translation>metr na sekundę</translation>
    </message>
    <message>
        <source>millimeter per second</source>
        <translation>milimetr na sekundę</translation>
    </message>
    <message>
        <source>centimeter per second</source>
        <translation>centymetr na sekundę</translation>
    </message>
    <message>
        <source>meter per minute</source>
        <translation>metr na minutę</translation>
    </message>
    <message>
        <source>inch per second</source>
        <translation>cal na sekundę</translation>
    </message>
    <message>
        <source>foot per second</source>
        <translation>stopa na sekundę</translation>
    </message>
    <message>
        <source>inch per minute</source>
        <translation>cal na minutę</translation>
    </message>
    <message>
        <source>foot per minute</source>
        <translation>stopa na minutę</translation>
    </message>
    <message>
        <source>kilometer per hour</source>
        <translation>kilometr na godzinę</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>mila na godzinę</translation>
    </message>
    <message>
        <source>centimeter per minute</source>
        <translation>centymetr na minutę</translation>
    </message>
    <message>
        <source>foot per hour</source>
        <translation>stopa na godzinę</translation>
    </message>
    <message>
        <source>inch per hour</source>
        <translation>cal na godzinę</translation>
    </message>
    <message>
        <source>kilometer per minute</source>
        <translation>kilometr na minutę</translation>
    </message>
    <message>
        <source>kilometer per second</source>
        <translation>kilometr na sekundę</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>węzeł</translation>
    </message>
    <message>
        <source>knot (UK)</source>
        <translation>węzeł (Wielka Brytania)</translation>
    </message>
    <message>
        <source>meter per hour</source>
        <translation>metr na godzinę</translation>
    </message>
    <message>
        <source>mile per minute</source>
        <translation>mila na minutę</translation>
    </message>
    <message>
        <source>mile per second</source>
        <translation>mila na sekundę</translation>
    </message>
    <message>
        <source>survey mile per hour</source>
        <translation>mila geodezyjna na godzinę</translation>
    </message>
    <message>
        <source>survey foot per second</source>
        <translation>stopa geodezyjna na sekundę</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>bajt</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>kilobyte</source>
        <translation>kilobajt</translation>
    </message>
    <message>
        <source>megabyte</source>
        <translation>megabajt</translation>
    </message>
    <message>
        <source>gigabyte</source>
        <translation>gigabajt</translation>
    </message>
    <message>
        <source>terabyte</source>
        <translation>terabajt</translation>
    </message>
    <message>
        <source>kibibyte</source>
        <translation>kibibajt</translation>
    </message>
    <message>
        <source>mebibyte</source>
        <translation>mebibajt</translation>
    </message>
    <message>
        <source>gibibyte</source>
        <translation>gibibajt</translation>
    </message>
    <message>
        <source>tebibyte</source>
        <translation>tebibajt</translation>
    </message>
    <message>
        <source>kilobit</source>
        <translation>kilobit</translation>
    </message>
    <message>
        <source>megabit</source>
        <translation>megabit</translation>
    </message>
    <message>
        <source>gigabit</source>
        <translation>gigabit</translation>
    </message>
    <message>
        <source>petabyte</source>
        <translation>petabajt</translation>
    </message>
    <message>
        <source>pebibyte</source>
        <translation>pebibajt</translation>
    </message>
    <message>
        <source>exabyte</source>
        <translation>eksabajt</translation>
    </message>
    <message>
        <source>exbibyte</source>
        <translation>eksbibajt</translation>
    </message>
    <message>
        <source>zettabyte</source>
        <translation>zettabajt</translation>
    </message>
    <message>
        <source>zebibyte</source>
        <translation>zebibajt</translation>
    </message>
    <message>
        <source>yottabyte</source>
        <translation>jottabajt</translation>
    </message>
    <message>
        <source>yobibyte</source>
        <translation>jobibajt</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>kelwin</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>stopień Celsjusza</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>stopień Fahrenheita</translation>
    </message>
    <message>
        <source>degree Rankine</source>
        <translation>stopień Rankine’a</translation>
    </message>
    <message>
        <source>celsius per minute</source>
        <translation>stopień Celsjusza na minutę</translation>
    </message>
    <message>
        <source>fahrenheit per minute</source>
        <translation>stopień Fahrenheita na minutę</translation>
    </message>
    <message>
        <source>second</source>
        <translation>sekunda</translation>
    </message>
    <message>
        <source>yottasecond</source>
        <translation>jottasekunda</translation>
    </message>
    <message>
        <source>zettasecond</source>
        <translation>zettasekunda</translation>
    </message>
    <message>
        <source>exasecond</source>
        <translation>eksasekunda</translation>
    </message>
    <message>
        <source>petasecond</source>
        <translation>petasekunda</translation>
    </message>
    <message>
        <source>terasecond</source>
        <translation>terasekunda</translation>
    </message>
    <message>
        <source>gigasecond</source>
        <translation>gigasekunda</translation>
    </message>
    <message>
        <source>megasecond</source>
        <translation>megasekunda</translation>
    </message>
    <message>
        <source>kilosecond</source>
        <translation>kilosekunda</translation>
    </message>
    <message>
        <source>hectosecond</source>
        <translation>hektosekunda</translation>
    </message>
    <message>
        <source>decasecond</source>
        <translation>dekasekunda</translation>
    </message>
    <message>
        <source>decisecond</source>
        <translation>decysekunda</translation>
    </message>
    <message>
        <source>centisecond</source>
        <translation>centysekunda</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>milisekunda</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>mikrosekunda</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanosekunda</translation>
    </message>
    <message>
        <source>picosecond</source>
        <translation>pikosekunda</translation>
    </message>
    <message>
        <source>femtosecond</source>
        <translation>femtosekunda</translation>
    </message>
    <message>
        <source>attosecond</source>
        <translation>attosekunda</translation>
    </message>
    <message>
        <source>zeptosecond</source>
        <translation>zeptosekunda</translation>
    </message>
    <message>
        <source>yoctosecond</source>
        <translation>joktosekunda</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuta</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>godzina</translation>
    </message>
    <message>
        <source>day</source>
        <translation>doba</translation>
    </message>
    <message>
        <source>week</source>
        <translation>tydzień</translation>
    </message>
    <message>
        <source>fortnight</source>
        <translation>dwa tygodnie</translation>
    </message>
    <message>
        <source>month</source>
        <translation>miesiąc</translation>
    </message>
    <message>
        <source>month (hollow)</source>
        <translation>miesiąc (niepełny)</translation>
    </message>
    <message>
        <source>month (full)</source>
        <translation>miesiąc (pełny)</translation>
    </message>
    <message>
        <source>year</source>
        <translation>rok</translation>
    </message>
    <message>
        <source>year (Gregorian)</source>
        <translation>rok (gregoriański)</translation>
    </message>
    <message>
        <source>year (Julian)</source>
        <translation>rok (juliański)</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>rok gwiazdowy</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>rok zwrotnikowy</translation>
    </message>
    <message>
        <source>annum</source>
        <translation>rok (annum)</translation>
    </message>
    <message>
        <source>decade</source>
        <translation>dekada</translation>
    </message>
    <message>
        <source>century</source>
        <translation>wiek</translation>
    </message>
    <message>
        <source>century (Julian)</source>
        <translation>wiek (juliański)</translation>
    </message>
    <message>
        <source>millenium</source>
        <translation>tysiąclecie</translation>
    </message>
    <message>
        <source>millenium (Gregorian)</source>
        <translation>tysiąclecie (gregoriańskie)</translation>
    </message>
    <message>
        <source>millenium (Julian)</source>
        <translation>tysiąclecie (juliańskie)</translation>
    </message>
    <message>
        <source>newton meter (torque)</source>
        <translation>niutonometr (moment)</translation>
    </message>
    <message>
        <source>newton centimeter (torque)</source>
        <translation>niuton-centymetr (moment)</translation>
    </message>
    <message>
        <source>newton decameter (torque)</source>
        <translation>niuton-dekametr (moment)</translation>
    </message>
    <message>
        <source>foot pound (torque)</source>
        <translation>stopa-funt (moment)</translation>
    </message>
    <message>
        <source>inch pound (torque)</source>
        <translation>cal-funt (moment)</translation>
    </message>
    <message>
        <source>meter kilogram (torque)</source>
        <translation>metr-kilogram (moment)</translation>
    </message>
    <message>
        <source>centimeter kilogram (torque)</source>
        <translation>centymetr-kilogram (moment)</translation>
    </message>
    <message>
        <source>inch ounce (torque)</source>
        <translation>cal-uncja (moment)</translation>
    </message>
    <message>
        <source>gram centimeter (torque)</source>
        <translation>gram-centymetr (moment)</translation>
    </message>
    <message>
        <source>decanewton meter (torque)</source>
        <translation>dekaniuton-metr (moment)</translation>
    </message>
    <message>
        <source>kilonewton meter (torque)</source>
        <translation>kiloniuton-metr (moment)</translation>
    </message>
    <message>
        <source>meganewton meter (torque)</source>
        <translation>meganiuton-metr (moment)</translation>
    </message>
    <message>
        <source>kip foot (torque)</source>
        <translation>kip-stopa (moment)</translation>
    </message>
    <message>
        <source>kilogram force meter (torque)</source>
        <translation>kilogram-siła-metr (moment)</translation>
    </message>
    <message>
        <source>ton force meter (torque)</source>
        <translation>tona-siła-metr (moment)</translation>
    </message>
    <message>
        <source>pound force foot (torque)</source>
        <translation>funt-siła-stopa (moment)</translation>
    </message>
    <message>
        <source>poise</source>
        <translation>puaz</translation>
    </message>
    <message>
        <source>centipoise</source>
        <translation>centypuaz</translation>
    </message>
    <message>
        <source>pascal second</source>
        <translation>paskal-sekunda</translation>
    </message>
    <message>
        <source>pound mass per foot second</source>
        <translation>funt masy na stopę na sekundę</translation>
    </message>
    <message>
        <source>pound mass per foot hour</source>
        <translation>funt masy na stopę na godzinę</translation>
    </message>
    <message>
        <source>stoke</source>
        <translation>stokes</translation>
    </message>
    <message>
        <source>centistoke</source>
        <translation>centystokes</translation>
    </message>
    <message>
        <source>meter per second squared</source>
        <translation>metr na sekundę do kwadratu</translation>
    </message>
    <message>
        <source>foot per second squared</source>
        <translation>stopa na sekundę do kwadratu</translation>
    </message>
    <message>
        <source>survey foot per second squared</source>
        <translation>stopa geodezyjna na sekundę do kwadratu</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>wolt</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>kilowolt</translation>
    </message>
    <message>
        <source>microvolt</source>
        <translation>mikrowolt</translation>
    </message>
    <message>
        <source>millivolt</source>
        <translation>miliwolt</translation>
    </message>
    <message>
        <source>volt (electrical potential)</source>
        <translation>wolt (potencjał elektryczny)</translation>
    </message>
    <message>
        <source>abvolt</source>
        <translation>abwolt</translation>
    </message>
    <message>
        <source>statvolt</source>
        <translation>statwolt</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>kandela</translation>
    </message>
    <message>
        <source>lumen per steradian</source>
        <translation>lumen na steradian</translation>
    </message>
    <message>
        <source>candlepower</source>
        <translation>świeca (candlepower)</translation>
    </message>
    <message>
        <source>Lux (Illuminance)</source>
        <translation>luks (natężenie oświetlenia)</translation>
    </message>
    <message>
        <source>footcandle</source>
        <translation>stopoświeca</translation>
    </message>
    <message>
        <source>lumen second</source>
        <translation>lumen-sekunda</translation>
    </message>
    <message>
        <source>talbots</source>
        <translation>talbot</translation>
    </message>
    <message>
        <source>luminous power</source>
        <translation>moc świetlna</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lumen</translation>
    </message>
    <message>
        <source>candela per square meter</source>
        <translation>kandela na metr kwadratowy</translation>
    </message>
    <message>
        <source>foot lambert</source>
        <translation>stopolambert</translation>
    </message>
    <message>
        <source>candela per square foot</source>
        <translation>kandela na stopę kwadratową</translation>
    </message>
    <message>
        <source>lux (emittance)</source>
        <translation>luks (emitancja)</translation>
    </message>
    <message>
        <source>lumen per watt</source>
        <translation>lumen na wat</translation>
    </message>
    <message>
        <source>pascal per meter</source>
        <translation>paskal na metr</translation>
    </message>
    <message>
        <source>inch of water per 100foot</source>
        <translation>cal słupa wody na 100 stóp</translation>
    </message>
    <message>
        <source>foot of water per 100foot</source>
        <translation>stopa słupa wody na 100 stóp</translation>
    </message>
    <message>
        <source>inch of mercury per 100foot</source>
        <translation>cal słupa rtęci na 100 stóp</translation>
    </message>
    <message>
        <source>millimeter of mercury per 100foot</source>
        <translation>milimetr słupa rtęci na 100 stóp</translation>
    </message>
    <message>
        <source>newton meter per degree</source>
        <translation>niutonometr na stopień</translation>
    </message>
    <message>
        <source>kip foot per degree</source>
        <translation>kip-stopa na stopień</translation>
    </message>
    <message>
        <source>kilonewton meter per degree</source>
        <translation>kiloniuton-metr na stopień</translation>
    </message>
    <message>
        <source>newton meter per degree per meter</source>
        <translation>niuton-metr na stopień na metr</translation>
    </message>
    <message>
        <source>kip foot per degree per foot</source>
        <translation>kip-stopa na stopień na stopę</translation>
    </message>
    <message>
        <source>kilonewton meter per degree per meter</source>
        <translation>kiloniuton-metr na stopień na metr</translation>
    </message>
    <message>
        <source>watt per square meter kelvin</source>
        <translation>wat na metr kwadratowy na kelwin</translation>
    </message>
    <message>
        <source>british thermal unit per hour square foot fahrenheit</source>
        <translation>brytyjska jednostka ciepła na godzinę na stopę kwadratową na stopień Fahrenheita</translation>
    </message>
    <message>
        <source>cubic meter per second square meter</source>
        <translation>metr sześcienny na sekundę na metr kwadratowy</translation>
    </message>
    <message>
        <source>cubic foot per minute square foot</source>
        <translation>stopa sześcienna na minutę na stopę kwadratową</translation>
    </message>
    <message>
        <source>liter per second square meter</source>
        <translation>litr na sekundę na metr kwadratowy</translation>
    </message>
    <message>
        <source>cubic meter per second cubic meter</source>
        <translation>metr sześcienny na sekundę na metr sześcienny</translation>
    </message>
    <message>
        <source>cubic foot per minute cubic foot</source>
        <translation>stopa sześcienna na minutę na stopę sześcienną</translation>
    </message>
    <message>
        <source>liter per second cubic meter</source>
        <translation>litr na sekundę na metr sześcienny</translation>
    </message>
    <message>
        <source>cubic meter per second watt</source>
        <translation>metr sześcienny na sekundę na wat</translation>
    </message>
    <message>
        <source>cubic foot per minute ton of refrigeration</source>
        <translation>stopa sześcienna na minutę na tonę chłodnicza</translation>
    </message>
    <message>
        <source>liter per second kilowatt</source>
        <translation>litr na sekundę na kilowat</translation>
    </message>
    <message>
        <source>square meter per watt</source>
        <translation>metr kwadratowy na wat</translation>
    </message>
    <message>
        <source>square foot per ton of refrigeration</source>
        <translation>stopa kwadratowa na tonę chłodnicza</translation>
    </message>
    <message>
        <source>square meter per kilowatt</source>
        <translation>metr kwadratowy na kilowat</translation>
    </message>
    <message>
        <source>square foot per thousand british thermal unit per hour</source>
        <translation>stopa kwadratowa na tysiąc brytyjskich jednostek ciepła na godzinę</translation>
    </message>
    <message>
        <source>square second per meter kilogram</source>
        <translation>sekunda do kwadratu na metr na kilogram</translation>
    </message>
    <message>
        <source>inverse kilonewton</source>
        <translation>odwrotność kiloniutona</translation>
    </message>
    <message>
        <source>inverse kip</source>
        <translation>odwrotność kipa</translation>
    </message>
    <message>
        <source>inverse fahrenheit</source>
        <translation>odwrotność stopnia Fahrenheita</translation>
    </message>
    <message>
        <source>inverse celsius</source>
        <translation>odwrotność stopnia Celsjusza</translation>
    </message>
    <message>
        <source>micrometer per meter celsius</source>
        <translation>mikrometr na metr na stopień Celsjusza</translation>
    </message>
    <message>
        <source>microinch per inch fahrenheit</source>
        <translation>mikrocal na cal na stopień Fahrenheita</translation>
    </message>
    <message>
        <source>oersted</source>
        <translation>ersted</translation>
    </message>
    <message>
        <source>Ampere per meter</source>
        <translation>amper na metr</translation>
    </message>
    <message>
        <source>watt per meter kelvin</source>
        <translation>wat na metr na kelwin</translation>
    </message>
    <message>
        <source>watt per meter celsius</source>
        <translation>wat na metr na stopień Celsjusza</translation>
    </message>
    <message>
        <source>newton per second celsius</source>
        <translation>niuton na sekundę na stopień Celsjusza</translation>
    </message>
    <message>
        <source>dyne per second celsius</source>
        <translation>dyna na sekundę na stopień Celsjusza</translation>
    </message>
    <message>
        <source>BTU inch per square foot hour fahrenheit</source>
        <translation>BTU-cal na stopę kwadratową na godzinę na stopień Fahrenheita</translation>
    </message>
    <message>
        <source>BTU per inch second fahrenheit</source>
        <translation>BTU na cal na sekundę na stopień Fahrenheita</translation>
    </message>
    <message>
        <source>BTU per foot second fahrenheit</source>
        <translation>BTU na stopę na sekundę na stopień Fahrenheita</translation>
    </message>
    <message>
        <source>BTU per foot hour fahrenheit</source>
        <translation>BTU na stopę na godzinę na stopień Fahrenheita</translation>
    </message>
    <message>
        <source>joule per gram celsius</source>
        <translation>dżul na gram na stopień Celsjusza</translation>
    </message>
    <message>
        <source>joule per kilogram celsius</source>
        <translation>dżul na kilogram na stopień Celsjusza</translation>
    </message>
    <message>
        <source>square millimeter per square second celsius</source>
        <translation>milimetr kwadratowy na sekundę do kwadratu na stopień Celsjusza</translation>
    </message>
    <message>
        <source>erg per gram celsius</source>
        <translation>erg na gram na stopień Celsjusza</translation>
    </message>
    <message>
        <source>square micrometer per square second celsius</source>
        <translation>mikrometr kwadratowy na sekundę do kwadratu na stopień Celsjusza</translation>
    </message>
    <message>
        <source>BTU per pound fahrenheit</source>
        <translation>BTU na funt na stopień Fahrenheita</translation>
    </message>
    <message>
        <source>nanogram per pascal second square meter</source>
        <translation>nanogram na paskal na sekundę na metr kwadratowy</translation>
    </message>
    <message>
        <source>grain per square foot hour inches mercury</source>
        <translation>gran na stopę kwadratową na godzinę na cal słupa rtęci</translation>
    </message>
    <message>
        <source>ohm meter</source>
        <translation>om-metr</translation>
    </message>
    <message>
        <source>joule per gram</source>
        <translation>dżul na gram</translation>
    </message>
    <message>
        <source>joule per kilogram</source>
        <translation>dżul na kilogram</translation>
    </message>
    <message>
        <source>BTU per pound</source>
        <translation>BTU na funt</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>Exponential</source>
        <translation>Wykładniczy</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>wykładniczy</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Stałoprzecinkowy</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólny</translation>
    </message>
    <message>
        <source>general</source>
        <translation>ogólny</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Ułamek</translation>
    </message>
</context>
</TS>
