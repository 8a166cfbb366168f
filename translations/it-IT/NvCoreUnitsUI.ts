<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>UnitGroup</name>
    <message>
        <source>Dimensionless</source>
        <translation>Adimensionale</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Massa</translation>
    </message>
    <message>
        <source>Linear Weight</source>
        <translation>Peso lineare</translation>
    </message>
    <message>
        <source>Amount of Substance</source>
        <translation>Quantità di sostanza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Solid Angle</source>
        <translation>Angolo solido</translation>
    </message>
    <message>
        <source>Area Density</source>
        <translation>Densità superficiale</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentrazione</translation>
    </message>
    <message>
        <source>Parts-per</source>
        <translation>Parti per</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Corrente elettrica</translation>
    </message>
    <message>
        <source>Electric Charge</source>
        <translation>Carica elettrica</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Capacità elettrica</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Velocità di trasmissione</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Unit Weight</source>
        <translation>Peso specifico</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Volumetric Flow Rate</source>
        <translation>Portata volumetrica</translation>
    </message>
    <message>
        <source>Mass Flow Rate</source>
        <translation>Portata massica</translation>
    </message>
    <message>
        <source>Flow Rate per Stroke</source>
        <translation>Portata per corsa</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Forza</translation>
    </message>
    <message>
        <source>Linear Force</source>
        <translation>Forza lineare</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation>Induttanza</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <translation>Densità di flusso magnetico</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <translation>Flusso magnetico</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Power per Unit of Volume</source>
        <translation>Potenza per unità di volume</translation>
    </message>
    <message>
        <source>Power per Unit of Mass</source>
        <translation>Potenza per unità di massa</translation>
    </message>
    <message>
        <source>Power per Unit of Area</source>
        <translation>Potenza per unità di superficie</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Force Scale</source>
        <translation>Scala di forza</translation>
    </message>
    <message>
        <source>Linear Force Scale</source>
        <translation>Scala di forza lineare</translation>
    </message>
    <message>
        <source>Area Force Scale</source>
        <translation>Scala di forza superficiale</translation>
    </message>
    <message>
        <source>Linear Moment</source>
        <translation>Momento lineare</translation>
    </message>
    <message>
        <source>Electrical Resistance</source>
        <translation>Resistenza elettrica</translation>
    </message>
    <message>
        <source>Electric Conductance</source>
        <translation>Conduttanza elettrica</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Computer Storage</source>
        <translation>Memoria informatica</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature Rate</source>
        <translation>Variazione di temperatura</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <translation>Viscosità dinamica</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <translation>Viscosità cinematica</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensione elettrica</translation>
    </message>
    <message>
        <source>Electric Potential</source>
        <translation>Potenziale elettrico</translation>
    </message>
    <message>
        <source>Luminous Intensity</source>
        <translation>Intensità luminosa</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Illuminamento</translation>
    </message>
    <message>
        <source>Luminous Energy</source>
        <translation>Energia luminosa</translation>
    </message>
    <message>
        <source>Luminous Flux</source>
        <translation>Flusso luminoso</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminanza</translation>
    </message>
    <message>
        <source>Luminous Emittance</source>
        <translation>Emittanza luminosa</translation>
    </message>
    <message>
        <source>Luminous Efficacy</source>
        <translation>Efficienza luminosa</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Attrito</translation>
    </message>
    <message>
        <source>Rotational Point Spring Coefficient</source>
        <translation>Coefficiente di molla rotazionale puntuale</translation>
    </message>
    <message>
        <source>Rotational Line Spring Coefficient</source>
        <translation>Coefficiente di molla rotazionale lineare</translation>
    </message>
    <message>
        <source>Heat Transfer Coefficient</source>
        <translation>Coefficiente di scambio termico</translation>
    </message>
    <message>
        <source>Airflow Density</source>
        <translation>Densità del flusso d’aria</translation>
    </message>
    <message>
        <source>Airflow Divided by Volume</source>
        <translation>Flusso d’aria per volume</translation>
    </message>
    <message>
        <source>Airflow Divided by Power</source>
        <translation>Flusso d’aria per potenza</translation>
    </message>
    <message>
        <source>Area Divided by Power</source>
        <translation>Superficie per potenza</translation>
    </message>
    <message>
        <source>Moment Scale</source>
        <translation>Scala di momento</translation>
    </message>
    <message>
        <source>Coefficient of Thermal Expansion</source>
        <translation>Coefficiente di dilatazione termica</translation>
    </message>
    <message>
        <source>Magnetic Field Intensity</source>
        <translation>Intensità di campo magnetico</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Conduttività termica</translation>
    </message>
    <message>
        <source>Specific Heat</source>
        <translation>Calore specifico</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>Permeabilità</translation>
    </message>
    <message>
        <source>Electrical Resistivity</source>
        <translation>Resistività elettrica</translation>
    </message>
    <message>
        <source>Specific Heat of Vaporization</source>
        <translation>Calore specifico di vaporizzazione</translation>
    </message>
</context>
<context>
    <name>UnitType</name>
    <message>
        <source>unitless</source>
        <translation>senza unità</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>yottameter</source>
        <translation>yottametro</translation>
    </message>
    <message>
        <source>zettameter</source>
        <translation>zettametro</translation>
    </message>
    <message>
        <source>exameter</source>
        <translation>exametro</translation>
    </message>
    <message>
        <source>petameter</source>
        <translation>petametro</translation>
    </message>
    <message>
        <source>terameter</source>
        <translation>terametro</translation>
    </message>
    <message>
        <source>gigameter</source>
        <translation>gigametro</translation>
    </message>
    <message>
        <source>megameter</source>
        <translation>megametro</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>chilometro</translation>
    </message>
    <message>
        <source>hectometer</source>
        <translation>ettometro</translation>
    </message>
    <message>
        <source>decameter</source>
        <translation>decametro</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>decimetro</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centimetro</translation>
    </message>
    <message>
        <source>millimeter</source>
        <translation>millimetro</translation>
    </message>
    <message>
        <source>micrometer</source>
        <translation>micrometro</translation>
    </message>
    <message>
        <source>nanometer</source>
        <translation>nanometro</translation>
    </message>
    <message>
        <source>picometer</source>
        <translation>picometro</translation>
    </message>
    <message>
        <source>femtometer</source>
        <translation>femtometro</translation>
    </message>
    <message>
        <source>attometer</source>
        <translation>attometro</translation>
    </message>
    <message>
        <source>zeptometer</source>
        <translation>zeptometro</translation>
    </message>
    <message>
        <source>yoctometer</source>
        <translation>yoctometro</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollice</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>piede</translation>
    </message>
    <message>
        <source>foot (Benoit)</source>
        <translation>piede (Benoit)</translation>
    </message>
    <message>
        <source>foot (Clarke's; Cape)</source>
        <translation>piede (Clarke; Capo)</translation>
    </message>
    <message>
        <source>foot (Indian)</source>
        <translation>piede (indiano)</translation>
    </message>
    <message>
        <source>foot (Sear's)</source>
        <translation>piede (Sears)</translation>
    </message>
    <message>
        <source>foot (U.S. Survey)</source>
        <translation>piede (topografico USA)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>iarda</translation>
    </message>
    <message>
        <source>chain</source>
        <translation>catena</translation>
    </message>
    <message>
        <source>chain (Ramsden's; Engineer's)</source>
        <translation>catena (Ramsden; ingegnere)</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>miglio</translation>
    </message>
    <message>
        <source>geographical mile</source>
        <translation>miglio geografico</translation>
    </message>
    <message>
        <source>mile (U.S. Survey)</source>
        <translation>miglio (topografico USA)</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>miglio nautico</translation>
    </message>
    <message>
        <source>statute mile</source>
        <translation>miglio terrestre</translation>
    </message>
    <message>
        <source>nautical mile (admiralty)</source>
        <translation>miglio nautico (ammiragliato)</translation>
    </message>
    <message>
        <source>micron</source>
        <translation>micron</translation>
    </message>
    <message>
        <source>microinch</source>
        <translation>micropollice</translation>
    </message>
    <message>
        <source>angstrom</source>
        <translation>ångström</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unità astronomica</translation>
    </message>
    <message>
        <source>cable</source>
        <translation>gomena</translation>
    </message>
    <message>
        <source>cubit</source>
        <translation>cubito</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>braccio</translation>
    </message>
    <message>
        <source>hand</source>
        <translation>hand</translation>
    </message>
    <message>
        <source>light-year</source>
        <translation>anno luce</translation>
    </message>
    <message>
        <source>span</source>
        <translation>spanna</translation>
    </message>
    <message>
        <source>span (cloth)</source>
        <translation>spanna (stoffa)</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>nautical league</source>
        <translation>lega nautica</translation>
    </message>
    <message>
        <source>league</source>
        <translation>lega</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mil (Sweden and Norway)</source>
        <translation>mil (Svezia e Norvegia)</translation>
    </message>
    <message>
        <source>link</source>
        <translation>maglia</translation>
    </message>
    <message>
        <source>link (Ramsden's; Engineer's)</source>
        <translation>maglia (Ramsden; ingegnere)</translation>
    </message>
    <message>
        <source>pace</source>
        <translation>passo</translation>
    </message>
    <message>
        <source>palm</source>
        <translation>palma</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>pertica</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>fune</translation>
    </message>
    <message>
        <source>skein</source>
        <translation>matassa</translation>
    </message>
    <message>
        <source>caliber</source>
        <translation>calibro</translation>
    </message>
    <message>
        <source>survey inch</source>
        <translation>pollice topografico</translation>
    </message>
    <message>
        <source>survey yard</source>
        <translation>iarda topografica</translation>
    </message>
    <message>
        <source>survey rod</source>
        <translation>pertica topografica</translation>
    </message>
    <message>
        <source>bolt</source>
        <translation>pezza</translation>
    </message>
    <message>
        <source>square meter</source>
        <translation>metro quadrato</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>pollice quadrato</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>piede quadrato</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>iarda quadrata</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>acro</translation>
    </message>
    <message>
        <source>section</source>
        <translation>sezione</translation>
    </message>
    <message>
        <source>township</source>
        <translation>township</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>ettaro</translation>
    </message>
    <message>
        <source>square kilometer</source>
        <translation>chilometro quadrato</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>miglio quadrato</translation>
    </message>
    <message>
        <source>square centimeter</source>
        <translation>centimetro quadrato</translation>
    </message>
    <message>
        <source>square millimeter</source>
        <translation>millimetro quadrato</translation>
    </message>
    <message>
        <source>circular mil</source>
        <translation>mil circolare</translation>
    </message>
    <message>
        <source>kilo-circular mil</source>
        <translation>chilo-mil circolare</translation>
    </message>
    <message>
        <source>are</source>
        <translation>ara</translation>
    </message>
    <message>
        <source>barn</source>
        <translation>barn</translation>
    </message>
    <message>
        <source>centare</source>
        <translation>centiara</translation>
    </message>
    <message>
        <source>square angstrom</source>
        <translation>ångström quadrato</translation>
    </message>
    <message>
        <source>square bolt</source>
        <translation>pezza quadrata</translation>
    </message>
    <message>
        <source>square cable</source>
        <translation>gomena quadrata</translation>
    </message>
    <message>
        <source>square caliber</source>
        <translation>calibro quadrato</translation>
    </message>
    <message>
        <source>square cubit</source>
        <translation>cubito quadrato</translation>
    </message>
    <message>
        <source>square decimeter</source>
        <translation>decimetro quadrato</translation>
    </message>
    <message>
        <source>square fathom</source>
        <translation>braccio quadrato</translation>
    </message>
    <message>
        <source>square furlong</source>
        <translation>furlong quadrato</translation>
    </message>
    <message>
        <source>square gigameter</source>
        <translation>gigametro quadrato</translation>
    </message>
    <message>
        <source>square hand</source>
        <translation>hand quadrato</translation>
    </message>
    <message>
        <source>square nautical league</source>
        <translation>lega nautica quadrata</translation>
    </message>
    <message>
        <source>square league (statute)</source>
        <translation>lega quadrata (terrestre)</translation>
    </message>
    <message>
        <source>square light-year</source>
        <translation>anno luce quadrato</translation>
    </message>
    <message>
        <source>square link</source>
        <translation>maglia quadrata</translation>
    </message>
    <message>
        <source>square micron</source>
        <translation>micron quadrato</translation>
    </message>
    <message>
        <source>square mile (UK nautical)</source>
        <translation>miglio quadrato (nautico, Regno Unito)</translation>
    </message>
    <message>
        <source>square mile (statute)</source>
        <translation>miglio quadrato (terrestre)</translation>
    </message>
    <message>
        <source>square millimicron</source>
        <translation>millimicron quadrato</translation>
    </message>
    <message>
        <source>square pace</source>
        <translation>passo quadrato</translation>
    </message>
    <message>
        <source>square palm</source>
        <translation>palma quadrata</translation>
    </message>
    <message>
        <source>square parsec</source>
        <translation>parsec quadrato</translation>
    </message>
    <message>
        <source>square perch</source>
        <translation>pertica quadrata</translation>
    </message>
    <message>
        <source>square rope</source>
        <translation>fune quadrata</translation>
    </message>
    <message>
        <source>square skein</source>
        <translation>matassa quadrata</translation>
    </message>
    <message>
        <source>square span</source>
        <translation>spanna quadrata</translation>
    </message>
    <message>
        <source>square survey foot</source>
        <translation>piede topografico quadrato</translation>
    </message>
    <message>
        <source>square chain</source>
        <translation>catena quadrata</translation>
    </message>
    <message>
        <source>square mil</source>
        <translation>mil quadrato</translation>
    </message>
    <message>
        <source>square astronomical unit</source>
        <translation>unità astronomica quadrata</translation>
    </message>
    <message>
        <source>survey acre</source>
        <translation>acro topografico</translation>
    </message>
    <message>
        <source>square survey yard</source>
        <translation>iarda topografica quadrata</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tavola</translation>
    </message>
    <message>
        <source>cord</source>
        <translation>corda</translation>
    </message>
    <message>
        <source>square microinch</source>
        <translation>micropollice quadrato</translation>
    </message>
    <message>
        <source>square micrometer</source>
        <translation>micrometro quadrato</translation>
    </message>
    <message>
        <source>liter</source>
        <translation>litro</translation>
    </message>
    <message>
        <source>cubic centimeter</source>
        <translation>centimetro cubo</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>cucchiaio</translation>
    </message>
    <message>
        <source>tablespoon (Canadian)</source>
        <translation>cucchiaio (canadese)</translation>
    </message>
    <message>
        <source>tablespoon (U.S.)</source>
        <translation>cucchiaio da tavola</translation>
    </message>
    <message>
        <source>fluid ounce (imperial)</source>
        <translation>oncia liquida imperiale</translation>
    </message>
    <message>
        <source>fluid ounce (U.S.)</source>
        <translation>oncia liquida (USA)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>tazza</translation>
    </message>
    <message>
        <source>cup (Canadian)</source>
        <translation>tazza (canadese)</translation>
    </message>
    <message>
        <source>cup (U.S.)</source>
        <translation>tazza (USA)</translation>
    </message>
    <message>
        <source>quart (imperial)</source>
        <translation>quarto imperiale</translation>
    </message>
    <message>
        <source>quart (U.S. fluid)</source>
        <translation>quarto (USA, liquidi)</translation>
    </message>
    <message>
        <source>quart (U.S. dry)</source>
        <translation>quarto (USA, aridi)</translation>
    </message>
    <message>
        <source>gallon (imperial)</source>
        <translation>gallone imperiale</translation>
    </message>
    <message>
        <source>gallon (U.S. fluid; Wine)</source>
        <translation>gallone (USA, liquidi; vino)</translation>
    </message>
    <message>
        <source>gallon (U.S. dry)</source>
        <translation>gallone (USA, aridi)</translation>
    </message>
    <message>
        <source>beer gallon</source>
        <translation>gallone da birra</translation>
    </message>
    <message>
        <source>bushel (imperial)</source>
        <translation>staio (imperiale)</translation>
    </message>
    <message>
        <source>bushel (U.S. dry level)</source>
        <translation>staio (USA, aridi, raso)</translation>
    </message>
    <message>
        <source>bushel (U.S. dry heaped)</source>
        <translation>staio (USA, aridi, colmo)</translation>
    </message>
    <message>
        <source>centiliter</source>
        <translation>centilitro</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>piede cubo</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>pollice cubo</translation>
    </message>
    <message>
        <source>cubic meter</source>
        <translation>metro cubo</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>iarda cuba</translation>
    </message>
    <message>
        <source>fluid dram</source>
        <translation>dramma fluida</translation>
    </message>
    <message>
        <source>microliter</source>
        <translation>microlitro</translation>
    </message>
    <message>
        <source>milliliter</source>
        <translation>millilitro</translation>
    </message>
    <message>
        <source>pint (imperial)</source>
        <translation>pinta (imperiale)</translation>
    </message>
    <message>
        <source>pint (U.S. fluid)</source>
        <translation>pinta (USA, liquidi)</translation>
    </message>
    <message>
        <source>pint (U.S. dry)</source>
        <translation>pinta (USA, aridi)</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>cucchiaino</translation>
    </message>
    <message>
        <source>teaspoon (Canadian)</source>
        <translation>cucchiaino (canadese)</translation>
    </message>
    <message>
        <source>teaspoon (U.S.)</source>
        <translation>cucchiaio da tè</translation>
    </message>
    <message>
        <source>teaspoon (imperial)</source>
        <translation>cucchiaino (imperiale)</translation>
    </message>
    <message>
        <source>cubic millimeter</source>
        <translation>millimetro cubo</translation>
    </message>
    <message>
        <source>barrel (imperial)</source>
        <translation>barile (imperiale)</translation>
    </message>
    <message>
        <source>barrel (petroleum)</source>
        <translation>barile (petrolio)</translation>
    </message>
    <message>
        <source>barrel (U.S. dry)</source>
        <translation>barile (USA, aridi)</translation>
    </message>
    <message>
        <source>barrel (U.S. fluid)</source>
        <translation>barile (USA, liquidi)</translation>
    </message>
    <message>
        <source>board-foot</source>
        <translation>piede-tavola (board foot)</translation>
    </message>
    <message>
        <source>decistere</source>
        <translation>decistero</translation>
    </message>
    <message>
        <source>dekaliter</source>
        <translation>decalitro</translation>
    </message>
    <message>
        <source>dekastere</source>
        <translation>decastero</translation>
    </message>
    <message>
        <source>dram</source>
        <translation>dramma</translation>
    </message>
    <message>
        <source>firkin</source>
        <translation>firkin</translation>
    </message>
    <message>
        <source>cubic angstrom</source>
        <translation>ångström cubo</translation>
    </message>
    <message>
        <source>cubic astronomical unit</source>
        <translation>unità astronomica cuba</translation>
    </message>
    <message>
        <source>cubic bolt</source>
        <translation>pezza cuba</translation>
    </message>
    <message>
        <source>cubic cable</source>
        <translation>gomena cuba</translation>
    </message>
    <message>
        <source>cubic caliber</source>
        <translation>calibro cubo</translation>
    </message>
    <message>
        <source>cubic chain</source>
        <translation>catena cuba</translation>
    </message>
    <message>
        <source>cubic cubit</source>
        <translation>cubito cubo</translation>
    </message>
    <message>
        <source>cubic fathom</source>
        <translation>braccio cubo</translation>
    </message>
    <message>
        <source>cubic furlong</source>
        <translation>furlong cubo</translation>
    </message>
    <message>
        <source>cubic gigameter</source>
        <translation>gigametro cubo</translation>
    </message>
    <message>
        <source>cubic hand</source>
        <translation>hand cubo</translation>
    </message>
    <message>
        <source>cubic hectometer</source>
        <translation>ettometro cubo</translation>
    </message>
    <message>
        <source>cubic nautical league</source>
        <translation>lega nautica cuba</translation>
    </message>
    <message>
        <source>cubic league (statute)</source>
        <translation>lega cuba (terrestre)</translation>
    </message>
    <message>
        <source>cubic light-year</source>
        <translation>anno luce cubo</translation>
    </message>
    <message>
        <source>cubic link</source>
        <translation>maglia cuba</translation>
    </message>
    <message>
        <source>cubic mil</source>
        <translation>mil cubo</translation>
    </message>
    <message>
        <source>cubic mile (UK nautical)</source>
        <translation>miglio cubo (nautico, Regno Unito)</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>miglio cubo</translation>
    </message>
    <message>
        <source>cubic nautical mile</source>
        <translation>miglio nautico cubo</translation>
    </message>
    <message>
        <source>cubic mile (statute)</source>
        <translation>miglio cubo (terrestre)</translation>
    </message>
    <message>
        <source>cubic millimicron</source>
        <translation>millimicron cubo</translation>
    </message>
    <message>
        <source>cubic pace</source>
        <translation>passo cubo</translation>
    </message>
    <message>
        <source>cubic palm</source>
        <translation>palma cuba</translation>
    </message>
    <message>
        <source>cubic parsec</source>
        <translation>parsec cubo</translation>
    </message>
    <message>
        <source>cubic perch</source>
        <translation>pertica cuba</translation>
    </message>
    <message>
        <source>cubic rope</source>
        <translation>fune cuba</translation>
    </message>
    <message>
        <source>cubic skein</source>
        <translation>matassa cuba</translation>
    </message>
    <message>
        <source>cubic span</source>
        <translation>spanna cuba</translation>
    </message>
    <message>
        <source>cubic survey foot</source>
        <translation>piede topografico cubo</translation>
    </message>
    <message>
        <source>cubic decimeter</source>
        <translation>decimetro cubo</translation>
    </message>
    <message>
        <source>tun</source>
        <translation>botte</translation>
    </message>
    <message>
        <source>peck</source>
        <translation>peck</translation>
    </message>
    <message>
        <source>peck (U.S. dry)</source>
        <translation>peck (USA, aridi)</translation>
    </message>
    <message>
        <source>peck (imperial)</source>
        <translation>peck (imperiale)</translation>
    </message>
    <message>
        <source>minim (imperial)</source>
        <translation>minima (imperiale)</translation>
    </message>
    <message>
        <source>minim (U.S.)</source>
        <translation>minima (USA)</translation>
    </message>
    <message>
        <source>kiloliter</source>
        <translation>chilolitro</translation>
    </message>
    <message>
        <source>hogshead (U.S.)</source>
        <translation>barrique (USA)</translation>
    </message>
    <message>
        <source>hogshead (imperial)</source>
        <translation>barrique (imperiale)</translation>
    </message>
    <message>
        <source>gill (imperial)</source>
        <translation>gill (imperiale)</translation>
    </message>
    <message>
        <source>gill (U.S.)</source>
        <translation>gill (USA)</translation>
    </message>
    <message>
        <source>cubic survey yard</source>
        <translation>iarda topografica cuba</translation>
    </message>
    <message>
        <source>cord-foot</source>
        <translation>piede di corda</translation>
    </message>
    <message>
        <source>cord (firewood)</source>
        <translation>corda (legna da ardere)</translation>
    </message>
    <message>
        <source>register ton</source>
        <translation>tonnellata di stazza</translation>
    </message>
    <message>
        <source>acre-foot</source>
        <translation>piede acro</translation>
    </message>
    <message>
        <source>acre-inch</source>
        <translation>acro-pollice</translation>
    </message>
    <message>
        <source>cubic microinch</source>
        <translation>micropollice cubo</translation>
    </message>
    <message>
        <source>cubic micrometer</source>
        <translation>micrometro cubo</translation>
    </message>
    <message>
        <source>cubic kilometer</source>
        <translation>chilometro cubo</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>chilogrammo</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>grammo</translation>
    </message>
    <message>
        <source>yottagram</source>
        <translation>yottagrammo</translation>
    </message>
    <message>
        <source>zettagram</source>
        <translation>zettagrammo</translation>
    </message>
    <message>
        <source>exagram</source>
        <translation>exagrammo</translation>
    </message>
    <message>
        <source>petagram</source>
        <translation>petagrammo</translation>
    </message>
    <message>
        <source>teragram</source>
        <translation>teragrammo</translation>
    </message>
    <message>
        <source>gigagram</source>
        <translation>gigagrammo</translation>
    </message>
    <message>
        <source>megagram</source>
        <translation>megagrammo</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>ettogrammo</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>decagrammo</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>decigrammo</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>centigrammo</translation>
    </message>
    <message>
        <source>milligram</source>
        <translation>milligrammo</translation>
    </message>
    <message>
        <source>microgram</source>
        <translation>microgrammo</translation>
    </message>
    <message>
        <source>nanogram</source>
        <translation>nanogrammo</translation>
    </message>
    <message>
        <source>picogram</source>
        <translation>picogrammo</translation>
    </message>
    <message>
        <source>femtogram</source>
        <translation>femtogrammo</translation>
    </message>
    <message>
        <source>attogram</source>
        <translation>attogrammo</translation>
    </message>
    <message>
        <source>zeptogram</source>
        <translation>zeptogrammo</translation>
    </message>
    <message>
        <source>yoctogram</source>
        <translation>yoctogrammo</translation>
    </message>
    <message>
        <source>pound (meter)</source>
        <translation>libbra (metrica)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>libbra</translation>
    </message>
    <message>
        <source>pound (troy)</source>
        <translation>libbra (troy)</translation>
    </message>
    <message>
        <source>ounce (avoirdupois)</source>
        <translation>oncia (avoirdupois)</translation>
    </message>
    <message>
        <source>ounce (apothecary; troy)</source>
        <translation>oncia troy</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tonnellata corta</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tonnellata lunga</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>carato</translation>
    </message>
    <message>
        <source>carat (metric)</source>
        <translation>carato (metrico)</translation>
    </message>
    <message>
        <source>dram (avoirdupois)</source>
        <translation>dramma (avoirdupois)</translation>
    </message>
    <message>
        <source>dram (apothecary; troy)</source>
        <translation>dramma (farmacista; troy)</translation>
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
        <translation>quintale lungo</translation>
    </message>
    <message>
        <source>short hundredweight</source>
        <translation>quintale corto</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grano</translation>
    </message>
    <message>
        <source>pearl grain</source>
        <translation>grano di perla</translation>
    </message>
    <message>
        <source>dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>kilodalton</source>
        <translation>chilodalton</translation>
    </message>
    <message>
        <source>slug</source>
        <translation>slug</translation>
    </message>
    <message>
        <source>kilogram per meter</source>
        <translation>chilogrammo per metro</translation>
    </message>
    <message>
        <source>pound per foot</source>
        <translation>libbra per piede</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mole</translation>
    </message>
    <message>
        <source>yottamole</source>
        <translation>yottamole</translation>
    </message>
    <message>
        <source>zettamole</source>
        <translation>zettamole</translation>
    </message>
    <message>
        <source>examole</source>
        <translation>examole</translation>
    </message>
    <message>
        <source>petamole</source>
        <translation>petamole</translation>
    </message>
    <message>
        <source>teramole</source>
        <translation>teramole</translation>
    </message>
    <message>
        <source>gigamole</source>
        <translation>gigamole</translation>
    </message>
    <message>
        <source>megamole</source>
        <translation>megamole</translation>
    </message>
    <message>
        <source>kilomole</source>
        <translation>chilomole</translation>
    </message>
    <message>
        <source>hectomole</source>
        <translation>ettomole</translation>
    </message>
    <message>
        <source>decamole</source>
        <translation>decamole</translation>
    </message>
    <message>
        <source>decimole</source>
        <translation>decimole</translation>
    </message>
    <message>
        <source>centimole</source>
        <translation>centimole</translation>
    </message>
    <message>
        <source>millimole</source>
        <translation>millimole</translation>
    </message>
    <message>
        <source>micromole</source>
        <translation>micromole</translation>
    </message>
    <message>
        <source>nanomole</source>
        <translation>nanomole</translation>
    </message>
    <message>
        <source>picomole</source>
        <translation>picomole</translation>
    </message>
    <message>
        <source>femtomole</source>
        <translation>femtomole</translation>
    </message>
    <message>
        <source>attomole</source>
        <translation>attomole</translation>
    </message>
    <message>
        <source>zeptomole</source>
        <translation>zeptomole</translation>
    </message>
    <message>
        <source>yoctomole</source>
        <translation>yoctomole</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiante</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grado</translation>
    </message>
    <message>
        <source>milliradian</source>
        <translation>milliradiante</translation>
    </message>
    <message>
        <source>grad</source>
        <translation>grado centesimale</translation>
    </message>
    <message>
        <source>angular mil (NATO)</source>
        <translation>millesimo angolare (NATO)</translation>
    </message>
    <message>
        <source>angular mil (Sweden)</source>
        <translation>millesimo angolare (Svezia)</translation>
    </message>
    <message>
        <source>angular mil (USSR)</source>
        <translation>millesimo angolare (URSS)</translation>
    </message>
    <message>
        <source>angle minute</source>
        <translation>primo d’arco</translation>
    </message>
    <message>
        <source>angle second</source>
        <translation>secondo d’arco</translation>
    </message>
    <message>
        <source>milliarc second</source>
        <translation>millisecondo d’arco</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>steradiante</translation>
    </message>
    <message>
        <source>gram per square meter</source>
        <translation>grammo per metro quadrato</translation>
    </message>
    <message>
        <source>gram per square inch</source>
        <translation>grammo per pollice quadrato</translation>
    </message>
    <message>
        <source>nanogram per liter</source>
        <translation>nanogrammo per litro</translation>
    </message>
    <message>
        <source>nanogram per deciliter</source>
        <translation>nanogrammo al decilitro</translation>
    </message>
    <message>
        <source>nanogram per milliliter</source>
        <translation>nanogrammo al millilitro</translation>
    </message>
    <message>
        <source>nanogram per microliter</source>
        <translation>nanogrammo al microlitro</translation>
    </message>
    <message>
        <source>part per million</source>
        <translation>parte per milione</translation>
    </message>
    <message>
        <source>part per billion</source>
        <translation>parte per miliardo</translation>
    </message>
    <message>
        <source>ampere</source>
        <translation>ampere</translation>
    </message>
    <message>
        <source>yottaampere</source>
        <translation>yottaampere</translation>
    </message>
    <message>
        <source>zettaampere</source>
        <translation>zettaampere</translation>
    </message>
    <message>
        <source>exaampere</source>
        <translation>exaampere</translation>
    </message>
    <message>
        <source>petaampere</source>
        <translation>petaampere</translation>
    </message>
    <message>
        <source>teraampere</source>
        <translation>teraampere</translation>
    </message>
    <message>
        <source>gigaampere</source>
        <translation>gigaampere</translation>
    </message>
    <message>
        <source>megaampere</source>
        <translation>megaampere</translation>
    </message>
    <message>
        <source>kiloampere</source>
        <translation>chiloampere</translation>
    </message>
    <message>
        <source>hectoampere</source>
        <translation>ettoampere</translation>
    </message>
    <message>
        <source>decaampere</source>
        <translation>decaampere</translation>
    </message>
    <message>
        <source>deciampere</source>
        <translation>deciampere</translation>
    </message>
    <message>
        <source>centiampere</source>
        <translation>centiampere</translation>
    </message>
    <message>
        <source>milliampere</source>
        <translation>milliampere</translation>
    </message>
    <message>
        <source>microampere</source>
        <translation>microampere</translation>
    </message>
    <message>
        <source>nanoampere</source>
        <translation>nanoampere</translation>
    </message>
    <message>
        <source>picoampere</source>
        <translation>picoampere</translation>
    </message>
    <message>
        <source>femtoampere</source>
        <translation>femtoampere</translation>
    </message>
    <message>
        <source>attoampere</source>
        <translation>attoampere</translation>
    </message>
    <message>
        <source>zeptoampere</source>
        <translation>zeptoampere</translation>
    </message>
    <message>
        <source>yoctoampere</source>
        <translation>yoctoampere</translation>
    </message>
    <message>
        <source>coulomb</source>
        <translation>coulomb</translation>
    </message>
    <message>
        <source>ampere hour</source>
        <translation>amperora</translation>
    </message>
    <message>
        <source>milliampere hour</source>
        <translation>milliamperora</translation>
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
        <translation>yottafarad</translation>
    </message>
    <message>
        <source>zettafarad</source>
        <translation>zettafarad</translation>
    </message>
    <message>
        <source>exafarad</source>
        <translation>exafarad</translation>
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
        <translation>chilofarad</translation>
    </message>
    <message>
        <source>hectofarad</source>
        <translation>ettofarad</translation>
    </message>
    <message>
        <source>decafarad</source>
        <translation>decafarad</translation>
    </message>
    <message>
        <source>decifarad</source>
        <translation>decifarad</translation>
    </message>
    <message>
        <source>centifarad</source>
        <translation>centifarad</translation>
    </message>
    <message>
        <source>millifarad</source>
        <translation>millifarad</translation>
    </message>
    <message>
        <source>microfarad</source>
        <translation>microfarad</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <translation>nanofarad</translation>
    </message>
    <message>
        <source>picofarad</source>
        <translation>picofarad</translation>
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
        <translation>yoctofarad</translation>
    </message>
    <message>
        <source>kilopicofarad</source>
        <translation>chilopicofarad</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>baud</translation>
    </message>
    <message>
        <source>bit per second</source>
        <translation>bit al secondo</translation>
    </message>
    <message>
        <source>byte per second</source>
        <translation>byte al secondo</translation>
    </message>
    <message>
        <source>kilobaud</source>
        <translation>chilobaud</translation>
    </message>
    <message>
        <source>kilobit per second</source>
        <translation>kilobit al secondo</translation>
    </message>
    <message>
        <source>kilobyte per second</source>
        <translation>kilobyte al secondo</translation>
    </message>
    <message>
        <source>megabaud</source>
        <translation>megabaud</translation>
    </message>
    <message>
        <source>megabit per second</source>
        <translation>megabit al secondo</translation>
    </message>
    <message>
        <source>megabyte per second</source>
        <translation>megabyte al secondo</translation>
    </message>
    <message>
        <source>kilogram per cubic meter</source>
        <translation>chilogrammo per metro cubo</translation>
    </message>
    <message>
        <source>kilogram per liter</source>
        <translation>chilogrammo per litro</translation>
    </message>
    <message>
        <source>gram per liter</source>
        <translation>grammo per litro</translation>
    </message>
    <message>
        <source>microgram per milliliter</source>
        <translation>microgrammo al millilitro</translation>
    </message>
    <message>
        <source>milligram per milliliter</source>
        <translation>milligrammo al millilitro</translation>
    </message>
    <message>
        <source>pound per gallon</source>
        <translation>libbra per gallone</translation>
    </message>
    <message>
        <source>ounce per gallon</source>
        <translation>oncia per gallone</translation>
    </message>
    <message>
        <source>pound per cubic foot</source>
        <translation>libbra per piede cubo</translation>
    </message>
    <message>
        <source>pound per cubic inch</source>
        <translation>libbra per pollice cubo</translation>
    </message>
    <message>
        <source>gram per cubic centimeter</source>
        <translation>grammo per centimetro cubo</translation>
    </message>
    <message>
        <source>newton square second per quartic millimeter</source>
        <translation>newton secondo quadrato per millimetro alla quarta</translation>
    </message>
    <message>
        <source>newton per cubic meter</source>
        <translation>newton per metro cubo</translation>
    </message>
    <message>
        <source>kilonewton per cubic meter</source>
        <translation>chilonewton per metro cubo</translation>
    </message>
    <message>
        <source>pound force per cubic foot</source>
        <translation>libbra-forza per piede cubo</translation>
    </message>
    <message>
        <source>kip per cubic inch</source>
        <translation>kip per pollice cubo</translation>
    </message>
    <message>
        <source>kip per cubic foot</source>
        <translation>kip per piede cubo</translation>
    </message>
    <message>
        <source>joule</source>
        <translation>joule</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>caloria</translation>
    </message>
    <message>
        <source>kilocalorie</source>
        <translation>chilocaloria</translation>
    </message>
    <message>
        <source>British thermal unit (thermochemical)</source>
        <translation>unità termica britannica (termochimica)</translation>
    </message>
    <message>
        <source>British thermal unit (ISO)</source>
        <translation>unità termica britannica (ISO)</translation>
    </message>
    <message>
        <source>British thermal unit (63 degree F)</source>
        <translation>unità termica britannica (63 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (60 degree F)</source>
        <translation>unità termica britannica (60 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (59 degree F)</source>
        <translation>unità termica britannica (59 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (International Table)</source>
        <translation>unità termica britannica (International Table)</translation>
    </message>
    <message>
        <source>British thermal unit (mean)</source>
        <translation>unità termica britannica (media)</translation>
    </message>
    <message>
        <source>British thermal unit (39 degree F)</source>
        <translation>unità termica britannica (39 °F)</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>chiloelettronvolt</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>megaelettronvolt</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elettronvolt</translation>
    </message>
    <message>
        <source>erg</source>
        <translation>erg</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>chilowattora</translation>
    </message>
    <message>
        <source>kilowatt minute</source>
        <translation>chilowatt minuto</translation>
    </message>
    <message>
        <source>kilowatt second</source>
        <translation>chilowatt secondo</translation>
    </message>
    <message>
        <source>therm (U.S.)</source>
        <translation>therm (USA)</translation>
    </message>
    <message>
        <source>newton meter</source>
        <translation>newton metro</translation>
    </message>
    <message>
        <source>decanewton meter</source>
        <translation>decanewton metro</translation>
    </message>
    <message>
        <source>kilonewton meter</source>
        <translation>chilonewton metro</translation>
    </message>
    <message>
        <source>meganewton meter</source>
        <translation>meganewton metro</translation>
    </message>
    <message>
        <source>kilogram force meter</source>
        <translation>chilogrammo forza metro</translation>
    </message>
    <message>
        <source>kilogram force foot</source>
        <translation>chilogrammo forza piede</translation>
    </message>
    <message>
        <source>ton force foot</source>
        <translation>tonnellata forza piede</translation>
    </message>
    <message>
        <source>ton force meter</source>
        <translation>tonnellata forza metro</translation>
    </message>
    <message>
        <source>foot kilopound</source>
        <translation>piede chilolibbra</translation>
    </message>
    <message>
        <source>foot pound force</source>
        <translation>libbra-forza piede</translation>
    </message>
    <message>
        <source>calorie (20 degree C)</source>
        <translation>caloria (20 °C)</translation>
    </message>
    <message>
        <source>calorie (thermochemical)</source>
        <translation>caloria (termochimica)</translation>
    </message>
    <message>
        <source>calorie (15 degree C)</source>
        <translation>caloria (15 °C)</translation>
    </message>
    <message>
        <source>calorie (mean)</source>
        <translation>caloria (media)</translation>
    </message>
    <message>
        <source>calorie (3.98 degree C)</source>
        <translation>caloria (3,98 °C)</translation>
    </message>
    <message>
        <source>Therm (EC)</source>
        <translation>therm (CE)</translation>
    </message>
    <message>
        <source>cubic meter per second</source>
        <translation>metro cubo per secondo</translation>
    </message>
    <message>
        <source>liter per second</source>
        <translation>litro al secondo</translation>
    </message>
    <message>
        <source>liter per minute</source>
        <translation>litro al minuto</translation>
    </message>
    <message>
        <source>liter per hour</source>
        <translation>litro all’ora</translation>
    </message>
    <message>
        <source>gallon per second</source>
        <translation>gallone al secondo</translation>
    </message>
    <message>
        <source>gallon per minute</source>
        <translation>gallone al minuto</translation>
    </message>
    <message>
        <source>gallon per hour</source>
        <translation>gallone all’ora</translation>
    </message>
    <message>
        <source>gallon per day</source>
        <translation>gallone al giorno</translation>
    </message>
    <message>
        <source>milliliter per minute</source>
        <translation>millilitro al minuto</translation>
    </message>
    <message>
        <source>cubic centimeter per minute</source>
        <translation>centimetro cubo per minuto</translation>
    </message>
    <message>
        <source>cubic foot per hour</source>
        <translation>piede cubo per ora</translation>
    </message>
    <message>
        <source>cubic foot per minute</source>
        <translation>piede cubo per minuto</translation>
    </message>
    <message>
        <source>cubic foot per second</source>
        <translation>piede cubo per secondo</translation>
    </message>
    <message>
        <source>cubic inch per minute</source>
        <translation>pollice cubo per minuto</translation>
    </message>
    <message>
        <source>cubic meter per hour</source>
        <translation>metro cubo per ora</translation>
    </message>
    <message>
        <source>cubic meter per minute</source>
        <translation>metro cubo per minuto</translation>
    </message>
    <message>
        <source>cubic centimeter per second</source>
        <translation>centimetro cubo per secondo</translation>
    </message>
    <message>
        <source>cubic centimeter per hour</source>
        <translation>centimetro cubo per ora</translation>
    </message>
    <message>
        <source>US gallon per hour</source>
        <translation>gallone statunitense per ora</translation>
    </message>
    <message>
        <source>US gallon per second</source>
        <translation>gallone statunitense per secondo</translation>
    </message>
    <message>
        <source>Imp gallon per day</source>
        <translation>gallone imperiale per giorno</translation>
    </message>
    <message>
        <source>Imp gallon per hour</source>
        <translation>gallone imperiale per ora</translation>
    </message>
    <message>
        <source>Imp gallon per minute</source>
        <translation>gallone imperiale per minuto</translation>
    </message>
    <message>
        <source>Imp gallon per second</source>
        <translation>gallone imperiale per secondo</translation>
    </message>
    <message>
        <source>Imp million gallon per day</source>
        <translation>milione di galloni imperiali per giorno</translation>
    </message>
    <message>
        <source>liter per day</source>
        <translation>litro al giorno</translation>
    </message>
    <message>
        <source>million liter per day</source>
        <translation>milione di litri per giorno</translation>
    </message>
    <message>
        <source>US gallon per day</source>
        <translation>gallone statunitense per giorno</translation>
    </message>
    <message>
        <source>US million gallon per day</source>
        <translation>milione di galloni statunitensi per giorno</translation>
    </message>
    <message>
        <source>cubic foot per day</source>
        <translation>piede cubo per giorno</translation>
    </message>
    <message>
        <source>cubic meter per day</source>
        <translation>metro cubo per giorno</translation>
    </message>
    <message>
        <source>cubic yard per minute</source>
        <translation>iarda cuba per minuto</translation>
    </message>
    <message>
        <source>acre foot per day</source>
        <translation>piede acro al giorno</translation>
    </message>
    <message>
        <source>acre foot per hour</source>
        <translation>piede acro all’ora</translation>
    </message>
    <message>
        <source>acre foot per minute</source>
        <translation>piede acro al minuto</translation>
    </message>
    <message>
        <source>acre inch per hour</source>
        <translation>acro pollice all’ora</translation>
    </message>
    <message>
        <source>acre inch per minute</source>
        <translation>acro pollice al minuto</translation>
    </message>
    <message>
        <source>cubic survey foot per second</source>
        <translation>piede topografico cubo per secondo</translation>
    </message>
    <message>
        <source>kilogram per second</source>
        <translation>chilogrammo al secondo</translation>
    </message>
    <message>
        <source>kilogram per minute</source>
        <translation>chilogrammo al minuto</translation>
    </message>
    <message>
        <source>kilogram per hour</source>
        <translation>chilogrammo all’ora</translation>
    </message>
    <message>
        <source>gram per second</source>
        <translation>grammo al secondo</translation>
    </message>
    <message>
        <source>gram per minute</source>
        <translation>grammo al minuto</translation>
    </message>
    <message>
        <source>gram per hour</source>
        <translation>grammo all’ora</translation>
    </message>
    <message>
        <source>pound per second</source>
        <translation>libbra al secondo</translation>
    </message>
    <message>
        <source>pound per minute</source>
        <translation>libbra al minuto</translation>
    </message>
    <message>
        <source>pound per hour</source>
        <translation>libbra all’ora</translation>
    </message>
    <message>
        <source>pint per stroke</source>
        <translation>pinta per corsa</translation>
    </message>
    <message>
        <source>quart per stroke</source>
        <translation>quarto per corsa</translation>
    </message>
    <message>
        <source>newton</source>
        <translation>newton</translation>
    </message>
    <message>
        <source>yottanewton</source>
        <translation>yottanewton</translation>
    </message>
    <message>
        <source>zettanewton</source>
        <translation>zettanewton</translation>
    </message>
    <message>
        <source>exanewton</source>
        <translation>exanewton</translation>
    </message>
    <message>
        <source>petanewton</source>
        <translation>petanewton</translation>
    </message>
    <message>
        <source>teranewton</source>
        <translation>teranewton</translation>
    </message>
    <message>
        <source>giganewton</source>
        <translation>giganewton</translation>
    </message>
    <message>
        <source>meganewton</source>
        <translation>meganewton</translation>
    </message>
    <message>
        <source>kilonewton</source>
        <translation>chilonewton</translation>
    </message>
    <message>
        <source>hectonewton</source>
        <translation>ettonewton</translation>
    </message>
    <message>
        <source>decanewton</source>
        <translation>decanewton</translation>
    </message>
    <message>
        <source>decinewton</source>
        <translation>decinewton</translation>
    </message>
    <message>
        <source>centinewton</source>
        <translation>centinewton</translation>
    </message>
    <message>
        <source>millinewton</source>
        <translation>millinewton</translation>
    </message>
    <message>
        <source>micronewton</source>
        <translation>micronewton</translation>
    </message>
    <message>
        <source>nanonewton</source>
        <translation>nanonewton</translation>
    </message>
    <message>
        <source>piconewton</source>
        <translation>piconewton</translation>
    </message>
    <message>
        <source>femtonewton</source>
        <translation>femtonewton</translation>
    </message>
    <message>
        <source>attonewton</source>
        <translation>attonewton</translation>
    </message>
    <message>
        <source>zeptonewton</source>
        <translation>zeptonewton</translation>
    </message>
    <message>
        <source>yoctonewton</source>
        <translation>yoctonewton</translation>
    </message>
    <message>
        <source>kilopound</source>
        <translation>chilolibbra</translation>
    </message>
    <message>
        <source>kilogram-force</source>
        <translation>chilogrammo forza</translation>
    </message>
    <message>
        <source>pound force</source>
        <translation>libbra-forza</translation>
    </message>
    <message>
        <source>kip</source>
        <translation>kip</translation>
    </message>
    <message>
        <source>ton force</source>
        <translation>tonnellata forza</translation>
    </message>
    <message>
        <source>dyne</source>
        <translation>dina</translation>
    </message>
    <message>
        <source>lbforce</source>
        <translation>libbra-forza (lbf)</translation>
    </message>
    <message>
        <source>ounce force</source>
        <translation>oncia forza</translation>
    </message>
    <message>
        <source>newton per meter</source>
        <translation>newton per metro</translation>
    </message>
    <message>
        <source>kilopound per foot</source>
        <translation>chilolibbra-forza per piede</translation>
    </message>
    <message>
        <source>kilogram force per meter</source>
        <translation>chilogrammo forza per metro</translation>
    </message>
    <message>
        <source>ton force per meter</source>
        <translation>tonnellata forza per metro</translation>
    </message>
    <message>
        <source>pound-force per foot</source>
        <translation>libbra-forza per piede</translation>
    </message>
    <message>
        <source>decanewton per meter</source>
        <translation>decanewton per metro</translation>
    </message>
    <message>
        <source>kilonewton per meter</source>
        <translation>chilonewton per metro</translation>
    </message>
    <message>
        <source>meganewton per meter</source>
        <translation>meganewton per metro</translation>
    </message>
    <message>
        <source>kip per foot</source>
        <translation>kip per piede</translation>
    </message>
    <message>
        <source>kip per inch</source>
        <translation>kip per pollice</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hertz</translation>
    </message>
    <message>
        <source>kilohertz</source>
        <translation>kilohertz</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>megahertz</translation>
    </message>
    <message>
        <source>gigahertz</source>
        <translation>gigahertz</translation>
    </message>
    <message>
        <source>terahertz</source>
        <translation>terahertz</translation>
    </message>
    <message>
        <source>cycle per second</source>
        <translation>ciclo al secondo</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>rivoluzione al minuto</translation>
    </message>
    <message>
        <source>flash per second</source>
        <translation>lampo per secondo</translation>
    </message>
    <message>
        <source>flash per minute</source>
        <translation>lampo per minuto</translation>
    </message>
    <message>
        <source>henry</source>
        <translation>henry</translation>
    </message>
    <message>
        <source>nanohenry</source>
        <translation>nanohenry</translation>
    </message>
    <message>
        <source>microhenry</source>
        <translation>microhenry</translation>
    </message>
    <message>
        <source>millihenry</source>
        <translation>millihenry</translation>
    </message>
    <message>
        <source>gauss</source>
        <translation>gauss</translation>
    </message>
    <message>
        <source>milligauss</source>
        <translation>milligauss</translation>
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
        <translation>maxwell</translation>
    </message>
    <message>
        <source>watt</source>
        <translation>watt</translation>
    </message>
    <message>
        <source>horsepower (metric)</source>
        <translation>cavallo vapore (metrico)</translation>
    </message>
    <message>
        <source>horsepower (European electrical)</source>
        <translation>cavallo vapore (elettrico europeo)</translation>
    </message>
    <message>
        <source>horsepower (Imperial mechanical)</source>
        <translation>cavallo vapore (meccanico imperiale)</translation>
    </message>
    <message>
        <source>horsepower (Imperial electrical)</source>
        <translation>cavallo vapore (elettrico imperiale)</translation>
    </message>
    <message>
        <source>kilocalorie per hour</source>
        <translation>chilocaloria per ora</translation>
    </message>
    <message>
        <source>kilowatt</source>
        <translation>kilowatt</translation>
    </message>
    <message>
        <source>megawatt</source>
        <translation>megawatt</translation>
    </message>
    <message>
        <source>microwatt</source>
        <translation>microwatt</translation>
    </message>
    <message>
        <source>volt ampere</source>
        <translation>volt ampere</translation>
    </message>
    <message>
        <source>millivolt ampere</source>
        <translation>millivolt ampere</translation>
    </message>
    <message>
        <source>kilovolt ampere</source>
        <translation>chilovolt ampere</translation>
    </message>
    <message>
        <source>megavolt ampere</source>
        <translation>megavolt ampere</translation>
    </message>
    <message>
        <source>milliwatt</source>
        <translation>milliwatt</translation>
    </message>
    <message>
        <source>kilogram force meter per second</source>
        <translation>chilogrammo forza metro per secondo</translation>
    </message>
    <message>
        <source>foot pound-force per second</source>
        <translation>libbra-forza piede al secondo</translation>
    </message>
    <message>
        <source>calorie per second</source>
        <translation>caloria per secondo</translation>
    </message>
    <message>
        <source>kilocalorie per second</source>
        <translation>chilocaloria per secondo</translation>
    </message>
    <message>
        <source>British thermal unit (International Table) per second</source>
        <translation>unità termica britannica (International Table) per secondo</translation>
    </message>
    <message>
        <source>British thermal unit (International Table) per hour</source>
        <translation>unità termica britannica (International Table) per ora</translation>
    </message>
    <message>
        <source>million British thermal unit (International Table) per hour</source>
        <translation>milione di unità termiche britanniche (International Table) per ora</translation>
    </message>
    <message>
        <source>thousand British thermal unit (International Table) per hour</source>
        <translation>migliaio di unità termiche britanniche (International Table) per ora</translation>
    </message>
    <message>
        <source>ton of refrigeration</source>
        <translation>tonnellata di refrigerazione</translation>
    </message>
    <message>
        <source>watt per cubic meter</source>
        <translation>watt per metro cubo</translation>
    </message>
    <message>
        <source>watt per cubic foot</source>
        <translation>watt per piede cubo</translation>
    </message>
    <message>
        <source>British thermal unit per hour cubic foot</source>
        <translation>unità termica britannica per ora per piede cubo</translation>
    </message>
    <message>
        <source>watt per kilogram</source>
        <translation>watt per chilogrammo</translation>
    </message>
    <message>
        <source>watt per square meter</source>
        <translation>watt per metro quadrato</translation>
    </message>
    <message>
        <source>kilowatt per square meter</source>
        <translation>kilowatt per metro quadrato</translation>
    </message>
    <message>
        <source>kilowatt per square foot</source>
        <translation>kilowatt per piede quadrato</translation>
    </message>
    <message>
        <source>watt per square foot</source>
        <translation>watt per piede quadrato</translation>
    </message>
    <message>
        <source>British thermal unit per hour square foot</source>
        <translation>unità termica britannica per ora per piede quadrato</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>bar absolute</source>
        <translation>bar assoluto</translation>
    </message>
    <message>
        <source>bar gauge</source>
        <translation>bar relativo</translation>
    </message>
    <message>
        <source>inch of mercury</source>
        <translation>pollice di mercurio</translation>
    </message>
    <message>
        <source>inch of water</source>
        <translation>pollice d’acqua</translation>
    </message>
    <message>
        <source>kilobar</source>
        <translation>chilobar</translation>
    </message>
    <message>
        <source>kilogram per square centimeter</source>
        <translation>chilogrammo per centimetro quadrato</translation>
    </message>
    <message>
        <source>kilopascal</source>
        <translation>chilopascal</translation>
    </message>
    <message>
        <source>kilopound per square inch</source>
        <translation>chilolibbra-forza per pollice quadrato</translation>
    </message>
    <message>
        <source>mega pascal</source>
        <translation>megapascal</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>millibar</translation>
    </message>
    <message>
        <source>millimeter of mercury</source>
        <translation>millimetro di mercurio</translation>
    </message>
    <message>
        <source>milli pascal</source>
        <translation>millipascal</translation>
    </message>
    <message>
        <source>pascal</source>
        <translation>pascal</translation>
    </message>
    <message>
        <source>pound per square inch (atmosphere)</source>
        <translation>libbra per pollice quadrato (assoluta)</translation>
    </message>
    <message>
        <source>pound per square inch (gauge)</source>
        <translation>libbra per pollice quadrato (relativa)</translation>
    </message>
    <message>
        <source>pound per square foot</source>
        <translation>libbra per piede quadrato</translation>
    </message>
    <message>
        <source>pound per square inch</source>
        <translation>libbra per pollice quadrato</translation>
    </message>
    <message>
        <source>atmosphere (standard)</source>
        <translation>atmosfera (standard)</translation>
    </message>
    <message>
        <source>atmosphere (metric)</source>
        <translation>atmosfera (metrico)</translation>
    </message>
    <message>
        <source>torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>newton per square millimeter</source>
        <translation>newton per millimetro quadrato</translation>
    </message>
    <message>
        <source>newton per square meter</source>
        <translation>newton per metro quadrato</translation>
    </message>
    <message>
        <source>decanewton per square millimeter</source>
        <translation>decanewton per millimetro quadrato</translation>
    </message>
    <message>
        <source>decanewton per square meter</source>
        <translation>decanewton per metro quadrato</translation>
    </message>
    <message>
        <source>kilonewton per square meter</source>
        <translation>chilonewton per metro quadrato</translation>
    </message>
    <message>
        <source>meganewton per square meter</source>
        <translation>meganewton per metro quadrato</translation>
    </message>
    <message>
        <source>kilopound per square foot</source>
        <translation>chilolibbra-forza per piede quadrato</translation>
    </message>
    <message>
        <source>kilogram force per square millimeter</source>
        <translation>chilogrammo forza per millimetro quadrato</translation>
    </message>
    <message>
        <source>kilogram force per square centimeter</source>
        <translation>chilogrammo forza per centimetro quadrato</translation>
    </message>
    <message>
        <source>kilogram force per square meter</source>
        <translation>chilogrammo forza per metro quadrato</translation>
    </message>
    <message>
        <source>ton force per square centimeter</source>
        <translation>tonnellata forza per centimetro quadrato</translation>
    </message>
    <message>
        <source>ton force per square meter</source>
        <translation>tonnellata forza per metro quadrato</translation>
    </message>
    <message>
        <source>ton force per square foot</source>
        <translation>tonnellata forza per piede quadrato</translation>
    </message>
    <message>
        <source>pound force per square inch</source>
        <translation>libbra-forza per pollice quadrato</translation>
    </message>
    <message>
        <source>foot of water</source>
        <translation>piede d’acqua</translation>
    </message>
    <message>
        <source>kip per square inch</source>
        <translation>kip per pollice quadrato</translation>
    </message>
    <message>
        <source>kip per square foot</source>
        <translation>kip per piede quadrato</translation>
    </message>
    <message>
        <source>pound force per square foot</source>
        <translation>libbra-forza per piede quadrato</translation>
    </message>
    <message>
        <source>gigapascal</source>
        <translation>gigapascal</translation>
    </message>
    <message>
        <source>dyne per square centimeter</source>
        <translation>dina per centimetro quadrato</translation>
    </message>
    <message>
        <source>newton per square micrometer</source>
        <translation>newton per micrometro quadrato</translation>
    </message>
    <message>
        <source>meter per newton</source>
        <translation>metro al newton</translation>
    </message>
    <message>
        <source>meter per kilonewton</source>
        <translation>metro al chilonewton</translation>
    </message>
    <message>
        <source>foot per kip</source>
        <translation>piede per kip</translation>
    </message>
    <message>
        <source>square meter per newton</source>
        <translation>metro quadrato per newton</translation>
    </message>
    <message>
        <source>square meter per kilonewton</source>
        <translation>metro quadrato per chilonewton</translation>
    </message>
    <message>
        <source>square foot per kip</source>
        <translation>piede quadrato per kip</translation>
    </message>
    <message>
        <source>cubic meter per newton</source>
        <translation>metro cubo per newton</translation>
    </message>
    <message>
        <source>cubic meter per kilonewton</source>
        <translation>metro cubo per chilonewton</translation>
    </message>
    <message>
        <source>cubic foot per kip</source>
        <translation>piede cubo per kip</translation>
    </message>
    <message>
        <source>newton-meter per meter</source>
        <translation>newton metro per metro</translation>
    </message>
    <message>
        <source>decanewton-meter per meter</source>
        <translation>decanewton metro per metro</translation>
    </message>
    <message>
        <source>kilonewton-meter per meter</source>
        <translation>chilonewton metro per metro</translation>
    </message>
    <message>
        <source>meganewton-meter per meter</source>
        <translation>meganewton metro per metro</translation>
    </message>
    <message>
        <source>kip-foot per foot</source>
        <translation>kip piede per piede</translation>
    </message>
    <message>
        <source>kilogram force-meter per meter</source>
        <translation>chilogrammo forza metro per metro</translation>
    </message>
    <message>
        <source>ton force-meter per meter</source>
        <translation>tonnellata forza metro per metro</translation>
    </message>
    <message>
        <source>pound-force foot per foot</source>
        <translation>libbra-forza piede per piede</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>kilohm</source>
        <translation>chiloohm</translation>
    </message>
    <message>
        <source>gigaohm</source>
        <translation>gigaohm</translation>
    </message>
    <message>
        <source>megohm</source>
        <translation>megaohm</translation>
    </message>
    <message>
        <source>microohm</source>
        <translation>microohm</translation>
    </message>
    <message>
        <source>milliohm</source>
        <translation>milliohm</translation>
    </message>
    <message>
        <source>siemens</source>
        <translation>siemens</translation>
    </message>
    <message>
        <source>mho</source>
        <translation>mho</translation>
    </message>
    <message>
        <source>meter per second</source>
        <translation>metro al secondo</translation>
    </message>
    <message>
        <source>millimeter per second</source>
        <translation>millimetro al secondo</translation>
    </message>
    <message>
        <source>centimeter per second</source>
        <translation>centimetro al secondo</translation>
    </message>
    <message>
        <source>meter per minute</source>
        <translation>metro al minuto</translation>
    </message>
    <message>
        <source>inch per second</source>
        <translation>pollice al secondo</translation>
    </message>
    <message>
        <source>foot per second</source>
        <translation>piede al secondo</translation>
    </message>
    <message>
        <source>inch per minute</source>
        <translation>pollice al minuto</translation>
    </message>
    <message>
        <source>foot per minute</source>
        <translation>piede al minuto</translation>
    </message>
    <message>
        <source>kilometer per hour</source>
        <translation>chilometro orario</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>miglio all’ora</translation>
    </message>
    <message>
        <source>centimeter per minute</source>
        <translation>centimetro al minuto</translation>
    </message>
    <message>
        <source>foot per hour</source>
        <translation>piede all’ora</translation>
    </message>
    <message>
        <source>inch per hour</source>
        <translation>pollice all’ora</translation>
    </message>
    <message>
        <source>kilometer per minute</source>
        <translation>chilometro al minuto</translation>
    </message>
    <message>
        <source>kilometer per second</source>
        <translation>chilometro al secondo</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nodo</translation>
    </message>
    <message>
        <source>knot (UK)</source>
        <translation>nodo (Regno Unito)</translation>
    </message>
    <message>
        <source>meter per hour</source>
        <translation>metro all’ora</translation>
    </message>
    <message>
        <source>mile per minute</source>
        <translation>miglio al minuto</translation>
    </message>
    <message>
        <source>mile per second</source>
        <translation>miglio al secondo</translation>
    </message>
    <message>
        <source>survey mile per hour</source>
        <translation>miglio topografico per ora</translation>
    </message>
    <message>
        <source>survey foot per second</source>
        <translation>piede topografico per secondo</translation>
    </message>
    <message>
        <source>byte</source>
        <translation>byte</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>kilobyte</source>
        <translation>kilobyte</translation>
    </message>
    <message>
        <source>megabyte</source>
        <translation>megabyte</translation>
    </message>
    <message>
        <source>gigabyte</source>
        <translation>gigabyte</translation>
    </message>
    <message>
        <source>terabyte</source>
        <translation>terabyte</translation>
    </message>
    <message>
        <source>kibibyte</source>
        <translation>kibibyte</translation>
    </message>
    <message>
        <source>mebibyte</source>
        <translation>mebibyte</translation>
    </message>
    <message>
        <source>gibibyte</source>
        <translation>gibibyte</translation>
    </message>
    <message>
        <source>tebibyte</source>
        <translation>tebibyte</translation>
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
        <translation>petabyte</translation>
    </message>
    <message>
        <source>pebibyte</source>
        <translation>pebibyte</translation>
    </message>
    <message>
        <source>exabyte</source>
        <translation>exabyte</translation>
    </message>
    <message>
        <source>exbibyte</source>
        <translation>exbibyte</translation>
    </message>
    <message>
        <source>zettabyte</source>
        <translation>zettabyte</translation>
    </message>
    <message>
        <source>zebibyte</source>
        <translation>zebibyte</translation>
    </message>
    <message>
        <source>yottabyte</source>
        <translation>yottabyte</translation>
    </message>
    <message>
        <source>yobibyte</source>
        <translation>yobibyte</translation>
    </message>
    <message>
        <source>kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>degree Celsius</source>
        <translation>grado Celsius</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>grado Fahrenheit</translation>
    </message>
    <message>
        <source>degree Rankine</source>
        <translation>grado Rankine</translation>
    </message>
    <message>
        <source>celsius per minute</source>
        <translation>grado Celsius al minuto</translation>
    </message>
    <message>
        <source>fahrenheit per minute</source>
        <translation>grado Fahrenheit al minuto</translation>
    </message>
    <message>
        <source>second</source>
        <translation>secondo</translation>
    </message>
    <message>
        <source>yottasecond</source>
        <translation>yottasecondo</translation>
    </message>
    <message>
        <source>zettasecond</source>
        <translation>zettasecondo</translation>
    </message>
    <message>
        <source>exasecond</source>
        <translation>exasecondo</translation>
    </message>
    <message>
        <source>petasecond</source>
        <translation>petasecondo</translation>
    </message>
    <message>
        <source>terasecond</source>
        <translation>terasecondo</translation>
    </message>
    <message>
        <source>gigasecond</source>
        <translation>gigasecondo</translation>
    </message>
    <message>
        <source>megasecond</source>
        <translation>megasecondo</translation>
    </message>
    <message>
        <source>kilosecond</source>
        <translation>chilosecondo</translation>
    </message>
    <message>
        <source>hectosecond</source>
        <translation>ettosecondo</translation>
    </message>
    <message>
        <source>decasecond</source>
        <translation>decasecondo</translation>
    </message>
    <message>
        <source>decisecond</source>
        <translation>decisecondo</translation>
    </message>
    <message>
        <source>centisecond</source>
        <translation>centisecondo</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>millisecondo</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>microsecondo</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanosecondo</translation>
    </message>
    <message>
        <source>picosecond</source>
        <translation>picosecondo</translation>
    </message>
    <message>
        <source>femtosecond</source>
        <translation>femtosecondo</translation>
    </message>
    <message>
        <source>attosecond</source>
        <translation>attosecondo</translation>
    </message>
    <message>
        <source>zeptosecond</source>
        <translation>zeptosecondo</translation>
    </message>
    <message>
        <source>yoctosecond</source>
        <translation>yoctosecondo</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>ora</translation>
    </message>
    <message>
        <source>day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>week</source>
        <translation>settimana</translation>
    </message>
    <message>
        <source>fortnight</source>
        <translation>quindicina</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mese</translation>
    </message>
    <message>
        <source>month (hollow)</source>
        <translation>mese (cavo)</translation>
    </message>
    <message>
        <source>month (full)</source>
        <translation>mese (pieno)</translation>
    </message>
    <message>
        <source>year</source>
        <translation>anno</translation>
    </message>
    <message>
        <source>year (Gregorian)</source>
        <translation>anno (gregoriano)</translation>
    </message>
    <message>
        <source>year (Julian)</source>
        <translation>anno (giuliano)</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>anno siderale</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>anno tropico</translation>
    </message>
    <message>
        <source>annum</source>
        <translation>anno (annum)</translation>
    </message>
    <message>
        <source>decade</source>
        <translation>decennio</translation>
    </message>
    <message>
        <source>century</source>
        <translation>secolo</translation>
    </message>
    <message>
        <source>century (Julian)</source>
        <translation>secolo (giuliano)</translation>
    </message>
    <message>
        <source>millenium</source>
        <translation>millennio</translation>
    </message>
    <message>
        <source>millenium (Gregorian)</source>
        <translation>millennio (gregoriano)</translation>
    </message>
    <message>
        <source>millenium (Julian)</source>
        <translation>millennio (giuliano)</translation>
    </message>
    <message>
        <source>newton meter (torque)</source>
        <translation>newton metro (coppia)</translation>
    </message>
    <message>
        <source>newton centimeter (torque)</source>
        <translation>newton centimetro (coppia)</translation>
    </message>
    <message>
        <source>newton decameter (torque)</source>
        <translation>newton decametro (coppia)</translation>
    </message>
    <message>
        <source>foot pound (torque)</source>
        <translation>piede libbra (coppia)</translation>
    </message>
    <message>
        <source>inch pound (torque)</source>
        <translation>pollice libbra (coppia)</translation>
    </message>
    <message>
        <source>meter kilogram (torque)</source>
        <translation>metro chilogrammo (coppia)</translation>
    </message>
    <message>
        <source>centimeter kilogram (torque)</source>
        <translation>centimetro chilogrammo (coppia)</translation>
    </message>
    <message>
        <source>inch ounce (torque)</source>
        <translation>pollice oncia (coppia)</translation>
    </message>
    <message>
        <source>gram centimeter (torque)</source>
        <translation>grammo centimetro (coppia)</translation>
    </message>
    <message>
        <source>decanewton meter (torque)</source>
        <translation>decanewton metro (coppia)</translation>
    </message>
    <message>
        <source>kilonewton meter (torque)</source>
        <translation>chilonewton metro (coppia)</translation>
    </message>
    <message>
        <source>meganewton meter (torque)</source>
        <translation>meganewton metro (coppia)</translation>
    </message>
    <message>
        <source>kip foot (torque)</source>
        <translation>kip piede (coppia)</translation>
    </message>
    <message>
        <source>kilogram force meter (torque)</source>
        <translation>chilogrammo forza metro (coppia)</translation>
    </message>
    <message>
        <source>ton force meter (torque)</source>
        <translation>tonnellata forza metro (coppia)</translation>
    </message>
    <message>
        <source>pound force foot (torque)</source>
        <translation>libbra-forza piede (coppia)</translation>
    </message>
    <message>
        <source>poise</source>
        <translation>poise</translation>
    </message>
    <message>
        <source>centipoise</source>
        <translation>centipoise</translation>
    </message>
    <message>
        <source>pascal second</source>
        <translation>pascal secondo</translation>
    </message>
    <message>
        <source>pound mass per foot second</source>
        <translation>libbra massa per piede per secondo</translation>
    </message>
    <message>
        <source>pound mass per foot hour</source>
        <translation>libbra massa per piede per ora</translation>
    </message>
    <message>
        <source>stoke</source>
        <translation>stokes</translation>
    </message>
    <message>
        <source>centistoke</source>
        <translation>centistokes</translation>
    </message>
    <message>
        <source>meter per second squared</source>
        <translation>metro per secondo quadrato</translation>
    </message>
    <message>
        <source>foot per second squared</source>
        <translation>piede per secondo quadrato</translation>
    </message>
    <message>
        <source>survey foot per second squared</source>
        <translation>piede topografico per secondo quadrato</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>volt</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>chilovolt</translation>
    </message>
    <message>
        <source>microvolt</source>
        <translation>microvolt</translation>
    </message>
    <message>
        <source>millivolt</source>
        <translation>millivolt</translation>
    </message>
    <message>
        <source>volt (electrical potential)</source>
        <translation>volt (potenziale elettrico)</translation>
    </message>
    <message>
        <source>abvolt</source>
        <translation>abvolt</translation>
    </message>
    <message>
        <source>statvolt</source>
        <translation>statvolt</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>candela</translation>
    </message>
    <message>
        <source>lumen per steradian</source>
        <translation>lumen per steradiante</translation>
    </message>
    <message>
        <source>candlepower</source>
        <translation>candlepower</translation>
    </message>
    <message>
        <source>Lux (Illuminance)</source>
        <translation>lux (illuminamento)</translation>
    </message>
    <message>
        <source>footcandle</source>
        <translation>piede-candela</translation>
    </message>
    <message>
        <source>lumen second</source>
        <translation>lumen secondo</translation>
    </message>
    <message>
        <source>talbots</source>
        <translation>talbot</translation>
    </message>
    <message>
        <source>luminous power</source>
        <translation>potenza luminosa</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lumen</translation>
    </message>
    <message>
        <source>candela per square meter</source>
        <translation>candela per metro quadrato</translation>
    </message>
    <message>
        <source>foot lambert</source>
        <translation>piede-lambert</translation>
    </message>
    <message>
        <source>candela per square foot</source>
        <translation>candela per piede quadrato</translation>
    </message>
    <message>
        <source>lux (emittance)</source>
        <translation>lux (emittanza)</translation>
    </message>
    <message>
        <source>lumen per watt</source>
        <translation>lumen al watt</translation>
    </message>
    <message>
        <source>pascal per meter</source>
        <translation>pascal per metro</translation>
    </message>
    <message>
        <source>inch of water per 100foot</source>
        <translation>pollice d’acqua per 100 piedi</translation>
    </message>
    <message>
        <source>foot of water per 100foot</source>
        <translation>piede d’acqua per 100 piedi</translation>
    </message>
    <message>
        <source>inch of mercury per 100foot</source>
        <translation>pollice di mercurio per 100 piedi</translation>
    </message>
    <message>
        <source>millimeter of mercury per 100foot</source>
        <translation>millimetro di mercurio per 100 piedi</translation>
    </message>
    <message>
        <source>newton meter per degree</source>
        <translation>newton metro al grado</translation>
    </message>
    <message>
        <source>kip foot per degree</source>
        <translation>kip piede per grado</translation>
    </message>
    <message>
        <source>kilonewton meter per degree</source>
        <translation>chilonewton metro al grado</translation>
    </message>
    <message>
        <source>newton meter per degree per meter</source>
        <translation>newton metro al metro grado</translation>
    </message>
    <message>
        <source>kip foot per degree per foot</source>
        <translation>kip piede per grado per piede</translation>
    </message>
    <message>
        <source>kilonewton meter per degree per meter</source>
        <translation>chilonewton metro al metro grado</translation>
    </message>
    <message>
        <source>watt per square meter kelvin</source>
        <translation>watt per metro quadrato per Kelvin</translation>
    </message>
    <message>
        <source>british thermal unit per hour square foot fahrenheit</source>
        <translation>unità termica britannica per ora per piede quadrato per grado Fahrenheit</translation>
    </message>
    <message>
        <source>cubic meter per second square meter</source>
        <translation>metro cubo per secondo per metro quadrato</translation>
    </message>
    <message>
        <source>cubic foot per minute square foot</source>
        <translation>piede cubo per minuto per piede quadrato</translation>
    </message>
    <message>
        <source>liter per second square meter</source>
        <translation>litro per secondo per metro quadrato</translation>
    </message>
    <message>
        <source>cubic meter per second cubic meter</source>
        <translation>metro cubo per secondo per metro cubo</translation>
    </message>
    <message>
        <source>cubic foot per minute cubic foot</source>
        <translation>piede cubo per minuto per piede cubo</translation>
    </message>
    <message>
        <source>liter per second cubic meter</source>
        <translation>litro per secondo per metro cubo</translation>
    </message>
    <message>
        <source>cubic meter per second watt</source>
        <translation>metro cubo per secondo per watt</translation>
    </message>
    <message>
        <source>cubic foot per minute ton of refrigeration</source>
        <translation>piede cubo per minuto per tonnellata di refrigerazione</translation>
    </message>
    <message>
        <source>liter per second kilowatt</source>
        <translation>litro al chilowatt secondo</translation>
    </message>
    <message>
        <source>square meter per watt</source>
        <translation>metro quadrato per watt</translation>
    </message>
    <message>
        <source>square foot per ton of refrigeration</source>
        <translation>piede quadrato per tonnellata di refrigerazione</translation>
    </message>
    <message>
        <source>square meter per kilowatt</source>
        <translation>metro quadrato per kilowatt</translation>
    </message>
    <message>
        <source>square foot per thousand british thermal unit per hour</source>
        <translation>piede quadrato per migliaio di unità termiche britanniche per ora</translation>
    </message>
    <message>
        <source>square second per meter kilogram</source>
        <translation>secondo quadrato per metro per chilogrammo</translation>
    </message>
    <message>
        <source>inverse kilonewton</source>
        <translation>inverso di chilonewton</translation>
    </message>
    <message>
        <source>inverse kip</source>
        <translation>inverso di kip</translation>
    </message>
    <message>
        <source>inverse fahrenheit</source>
        <translation>inverso di grado Fahrenheit</translation>
    </message>
    <message>
        <source>inverse celsius</source>
        <translation>inverso di grado Celsius</translation>
    </message>
    <message>
        <source>micrometer per meter celsius</source>
        <translation>micrometro al metro grado Celsius</translation>
    </message>
    <message>
        <source>microinch per inch fahrenheit</source>
        <translation>micropollice al pollice grado Fahrenheit</translation>
    </message>
    <message>
        <source>oersted</source>
        <translation>oersted</translation>
    </message>
    <message>
        <source>Ampere per meter</source>
        <translation>ampere per metro</translation>
    </message>
    <message>
        <source>watt per meter kelvin</source>
        <translation>watt al metro Kelvin</translation>
    </message>
    <message>
        <source>watt per meter celsius</source>
        <translation>watt al metro grado Celsius</translation>
    </message>
    <message>
        <source>newton per second celsius</source>
        <translation>newton al secondo grado Celsius</translation>
    </message>
    <message>
        <source>dyne per second celsius</source>
        <translation>dina per secondo per grado Celsius</translation>
    </message>
    <message>
        <source>BTU inch per square foot hour fahrenheit</source>
        <translation>BTU pollice per piede quadrato per ora per grado Fahrenheit</translation>
    </message>
    <message>
        <source>BTU per inch second fahrenheit</source>
        <translation>BTU per pollice per secondo per grado Fahrenheit</translation>
    </message>
    <message>
        <source>BTU per foot second fahrenheit</source>
        <translation>BTU per piede per secondo per grado Fahrenheit</translation>
    </message>
    <message>
        <source>BTU per foot hour fahrenheit</source>
        <translation>BTU per piede per ora per grado Fahrenheit</translation>
    </message>
    <message>
        <source>joule per gram celsius</source>
        <translation>joule al grammo grado Celsius</translation>
    </message>
    <message>
        <source>joule per kilogram celsius</source>
        <translation>joule al chilogrammo grado Celsius</translation>
    </message>
    <message>
        <source>square millimeter per square second celsius</source>
        <translation>millimetro quadrato per secondo quadrato per grado Celsius</translation>
    </message>
    <message>
        <source>erg per gram celsius</source>
        <translation>erg per grammo per grado Celsius</translation>
    </message>
    <message>
        <source>square micrometer per square second celsius</source>
        <translation>micrometro quadrato per secondo quadrato per grado Celsius</translation>
    </message>
    <message>
        <source>BTU per pound fahrenheit</source>
        <translation>BTU per libbra per grado Fahrenheit</translation>
    </message>
    <message>
        <source>nanogram per pascal second square meter</source>
        <translation>nanogrammo per pascal per secondo per metro quadrato</translation>
    </message>
    <message>
        <source>grain per square foot hour inches mercury</source>
        <translation>grano per piede quadrato per ora per pollice di mercurio</translation>
    </message>
    <message>
        <source>ohm meter</source>
        <translation>ohm metro</translation>
    </message>
    <message>
        <source>joule per gram</source>
        <translation>joule per grammo</translation>
    </message>
    <message>
        <source>joule per kilogram</source>
        <translation>joule per chilogrammo</translation>
    </message>
    <message>
        <source>BTU per pound</source>
        <translation>BTU per libbra</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>Exponential</source>
        <translation>Esponenziale</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>esponenziale</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Virgola fissa</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>general</source>
        <translation>generale</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Frazione</translation>
    </message>
</context>
</TS>
