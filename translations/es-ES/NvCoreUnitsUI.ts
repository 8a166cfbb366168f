<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>UnitGroup</name>
    <message>
        <source>Dimensionless</source>
        <translation>Adimensional</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Linear Weight</source>
        <translation>Peso lineal</translation>
    </message>
    <message>
        <source>Amount of Substance</source>
        <translation>Cantidad de sustancia</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Solid Angle</source>
        <translation>Ángulo sólido</translation>
    </message>
    <message>
        <source>Area Density</source>
        <translation>Densidad superficial</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Parts-per</source>
        <translation>Partes por</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Corriente eléctrica</translation>
    </message>
    <message>
        <source>Electric Charge</source>
        <translation>Carga eléctrica</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Capacidad eléctrica</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Unit Weight</source>
        <translation>Peso específico</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Volumetric Flow Rate</source>
        <translation>Caudal volumétrico</translation>
    </message>
    <message>
        <source>Mass Flow Rate</source>
        <translation>Caudal másico</translation>
    </message>
    <message>
        <source>Flow Rate per Stroke</source>
        <translation>Caudal por carrera</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Linear Force</source>
        <translation>Fuerza lineal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation>Inductancia</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <translation>Densidad de flujo magnético</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <translation>Flujo magnético</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Power per Unit of Volume</source>
        <translation>Potencia por unidad de volumen</translation>
    </message>
    <message>
        <source>Power per Unit of Mass</source>
        <translation>Potencia por unidad de masa</translation>
    </message>
    <message>
        <source>Power per Unit of Area</source>
        <translation>Potencia por unidad de área</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Presión</translation>
    </message>
    <message>
        <source>Force Scale</source>
        <translation>Escala de fuerza</translation>
    </message>
    <message>
        <source>Linear Force Scale</source>
        <translation>Escala de fuerza lineal</translation>
    </message>
    <message>
        <source>Area Force Scale</source>
        <translation>Escala de fuerza superficial</translation>
    </message>
    <message>
        <source>Linear Moment</source>
        <translation>Momento lineal</translation>
    </message>
    <message>
        <source>Electrical Resistance</source>
        <translation>Resistencia eléctrica</translation>
    </message>
    <message>
        <source>Electric Conductance</source>
        <translation>Conductancia eléctrica</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Computer Storage</source>
        <translation>Almacenamiento informático</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature Rate</source>
        <translation>Variación de temperatura</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <translation>Viscosidad dinámica</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <translation>Viscosidad cinemática</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensión eléctrica</translation>
    </message>
    <message>
        <source>Electric Potential</source>
        <translation>Potencial eléctrico</translation>
    </message>
    <message>
        <source>Luminous Intensity</source>
        <translation>Intensidad luminosa</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Iluminancia</translation>
    </message>
    <message>
        <source>Luminous Energy</source>
        <translation>Energía luminosa</translation>
    </message>
    <message>
        <source>Luminous Flux</source>
        <translation>Flujo luminoso</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminancia</translation>
    </message>
    <message>
        <source>Luminous Emittance</source>
        <translation>Emitancia luminosa</translation>
    </message>
    <message>
        <source>Luminous Efficacy</source>
        <translation>Eficacia luminosa</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Fricción</translation>
    </message>
    <message>
        <source>Rotational Point Spring Coefficient</source>
        <translation>Coeficiente de resorte rotacional puntual</translation>
    </message>
    <message>
        <source>Rotational Line Spring Coefficient</source>
        <translation>Coeficiente de resorte rotacional lineal</translation>
    </message>
    <message>
        <source>Heat Transfer Coefficient</source>
        <translation>Coeficiente de transferencia de calor</translation>
    </message>
    <message>
        <source>Airflow Density</source>
        <translation>Densidad de flujo de aire</translation>
    </message>
    <message>
        <source>Airflow Divided by Volume</source>
        <translation>Flujo de aire por volumen</translation>
    </message>
    <message>
        <source>Airflow Divided by Power</source>
        <translation>Flujo de aire por potencia</translation>
    </message>
    <message>
        <source>Area Divided by Power</source>
        <translation>Área por potencia</translation>
    </message>
    <message>
        <source>Moment Scale</source>
        <translation>Escala de momento</translation>
    </message>
    <message>
        <source>Coefficient of Thermal Expansion</source>
        <translation>Coeficiente de dilatación térmica</translation>
    </message>
    <message>
        <source>Magnetic Field Intensity</source>
        <translation>Intensidad de campo magnético</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Conductividad térmica</translation>
    </message>
    <message>
        <source>Specific Heat</source>
        <translation>Calor específico</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>Permeabilidad</translation>
    </message>
    <message>
        <source>Electrical Resistivity</source>
        <translation>Resistividad eléctrica</translation>
    </message>
    <message>
        <source>Specific Heat of Vaporization</source>
        <translation>Calor específico de vaporización</translation>
    </message>
</context>
<context>
    <name>UnitType</name>
    <message>
        <source>unitless</source>
        <translation>sin unidad</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>yottameter</source>
        <translation>yottámetro</translation>
    </message>
    <message>
        <source>zettameter</source>
        <translation>zettámetro</translation>
    </message>
    <message>
        <source>exameter</source>
        <translation>exámetro</translation>
    </message>
    <message>
        <source>petameter</source>
        <translation>petámetro</translation>
    </message>
    <message>
        <source>terameter</source>
        <translation>terámetro</translation>
    </message>
    <message>
        <source>gigameter</source>
        <translation>gigámetro</translation>
    </message>
    <message>
        <source>megameter</source>
        <translation>megámetro</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>kilómetro</translation>
    </message>
    <message>
        <source>hectometer</source>
        <translation>hectómetro</translation>
    </message>
    <message>
        <source>decameter</source>
        <translation>decámetro</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>decímetro</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centímetro</translation>
    </message>
    <message>
        <source>millimeter</source>
        <translation>milímetro</translation>
    </message>
    <message>
        <source>micrometer</source>
        <translation>micrómetro</translation>
    </message>
    <message>
        <source>nanometer</source>
        <translation>nanómetro</translation>
    </message>
    <message>
        <source>picometer</source>
        <translation>picómetro</translation>
    </message>
    <message>
        <source>femtometer</source>
        <translation>femtómetro</translation>
    </message>
    <message>
        <source>attometer</source>
        <translation>attómetro</translation>
    </message>
    <message>
        <source>zeptometer</source>
        <translation>zeptómetro</translation>
    </message>
    <message>
        <source>yoctometer</source>
        <translation>yoctómetro</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pie</translation>
    </message>
    <message>
        <source>foot (Benoit)</source>
        <translation>pie (Benoit)</translation>
    </message>
    <message>
        <source>foot (Clarke's; Cape)</source>
        <translation>pie (Clarke; Cabo)</translation>
    </message>
    <message>
        <source>foot (Indian)</source>
        <translation>pie (indio)</translation>
    </message>
    <message>
        <source>foot (Sear's)</source>
        <translation>pie (Sears)</translation>
    </message>
    <message>
        <source>foot (U.S. Survey)</source>
        <translation>pie (agrimensura EE. UU.)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>yarda</translation>
    </message>
    <message>
        <source>chain</source>
        <translation>cadena</translation>
    </message>
    <message>
        <source>chain (Ramsden's; Engineer's)</source>
        <translation>cadena (Ramsden; ingeniero)</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milla</translation>
    </message>
    <message>
        <source>geographical mile</source>
        <translation>milla geográfica</translation>
    </message>
    <message>
        <source>mile (U.S. Survey)</source>
        <translation>milla (agrimensura EE. UU.)</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>milla náutica</translation>
    </message>
    <message>
        <source>statute mile</source>
        <translation>milla terrestre</translation>
    </message>
    <message>
        <source>nautical mile (admiralty)</source>
        <translation>milla náutica (almirantazgo)</translation>
    </message>
    <message>
        <source>micron</source>
        <translation>micra</translation>
    </message>
    <message>
        <source>microinch</source>
        <translation>micropulgada</translation>
    </message>
    <message>
        <source>angstrom</source>
        <translation>ángstrom</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unidad astronómica</translation>
    </message>
    <message>
        <source>cable</source>
        <translation>cable</translation>
    </message>
    <message>
        <source>cubit</source>
        <translation>codo</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>braza</translation>
    </message>
    <message>
        <source>hand</source>
        <translation>mano</translation>
    </message>
    <message>
        <source>light-year</source>
        <translation>año luz</translation>
    </message>
    <message>
        <source>span</source>
        <translation>cuarta</translation>
    </message>
    <message>
        <source>span (cloth)</source>
        <translation>cuarta (tela)</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>nautical league</source>
        <translation>legua náutica</translation>
    </message>
    <message>
        <source>league</source>
        <translation>legua</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mil (Sweden and Norway)</source>
        <translation>mil (Suecia y Noruega)</translation>
    </message>
    <message>
        <source>link</source>
        <translation>eslabón</translation>
    </message>
    <message>
        <source>link (Ramsden's; Engineer's)</source>
        <translation>eslabón (Ramsden; ingeniero)</translation>
    </message>
    <message>
        <source>pace</source>
        <translation>paso</translation>
    </message>
    <message>
        <source>palm</source>
        <translation>palma</translation>
    </message>
    <message>
        <source>rod</source>
        <translation>vara</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>soga</translation>
    </message>
    <message>
        <source>skein</source>
        <translation>madeja</translation>
    </message>
    <message>
        <source>caliber</source>
        <translation>calibre</translation>
    </message>
    <message>
        <source>survey inch</source>
        <translation>pulgada de agrimensor</translation>
    </message>
    <message>
        <source>survey yard</source>
        <translation>yarda de agrimensor</translation>
    </message>
    <message>
        <source>survey rod</source>
        <translation>vara de agrimensor</translation>
    </message>
    <message>
        <source>bolt</source>
        <translation>pieza</translation>
    </message>
    <message>
        <source>square meter</source>
        <translation>metro cuadrado</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>pulgada cuadrada</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>pie cuadrado</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>yarda cuadrada</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>acre</translation>
    </message>
    <message>
        <source>section</source>
        <translation>sección</translation>
    </message>
    <message>
        <source>township</source>
        <translation>municipio (township)</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hectárea</translation>
    </message>
    <message>
        <source>square kilometer</source>
        <translation>kilómetro cuadrado</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>milla cuadrada</translation>
    </message>
    <message>
        <source>square centimeter</source>
        <translation>centímetro cuadrado</translation>
    </message>
    <message>
        <source>square millimeter</source>
        <translation>milímetro cuadrado</translation>
    </message>
    <message>
        <source>circular mil</source>
        <translation>mil circular</translation>
    </message>
    <message>
        <source>kilo-circular mil</source>
        <translation>kilomil circular</translation>
    </message>
    <message>
        <source>are</source>
        <translation>área</translation>
    </message>
    <message>
        <source>barn</source>
        <translation>barn</translation>
    </message>
    <message>
        <source>centare</source>
        <translation>centiárea</translation>
    </message>
    <message>
        <source>square angstrom</source>
        <translation>ángstrom cuadrado</translation>
    </message>
    <message>
        <source>square bolt</source>
        <translation>pieza cuadrada</translation>
    </message>
    <message>
        <source>square cable</source>
        <translation>cable cuadrado</translation>
    </message>
    <message>
        <source>square caliber</source>
        <translation>calibre cuadrado</translation>
    </message>
    <message>
        <source>square cubit</source>
        <translation>codo cuadrado</translation>
    </message>
    <message>
        <source>square decimeter</source>
        <translation>decímetro cuadrado</translation>
    </message>
    <message>
        <source>square fathom</source>
        <translation>braza cuadrada</translation>
    </message>
    <message>
        <source>square furlong</source>
        <translation>furlong cuadrado</translation>
    </message>
    <message>
        <source>square gigameter</source>
        <translation>gigámetro cuadrado</translation>
    </message>
    <message>
        <source>square hand</source>
        <translation>mano cuadrada</translation>
    </message>
    <message>
        <source>square nautical league</source>
        <translation>legua náutica cuadrada</translation>
    </message>
    <message>
        <source>square league (statute)</source>
        <translation>legua cuadrada (terrestre)</translation>
    </message>
    <message>
        <source>square light-year</source>
        <translation>año luz cuadrado</translation>
    </message>
    <message>
        <source>square link</source>
        <translation>eslabón cuadrado</translation>
    </message>
    <message>
        <source>square micron</source>
        <translation>micra cuadrada</translation>
    </message>
    <message>
        <source>square mile (UK nautical)</source>
        <translation>milla cuadrada (náutica, Reino Unido)</translation>
    </message>
    <message>
        <source>square mile (statute)</source>
        <translation>milla cuadrada (terrestre)</translation>
    </message>
    <message>
        <source>square millimicron</source>
        <translation>milimicra cuadrada</translation>
    </message>
    <message>
        <source>square pace</source>
        <translation>paso cuadrado</translation>
    </message>
    <message>
        <source>square palm</source>
        <translation>palma cuadrada</translation>
    </message>
    <message>
        <source>square parsec</source>
        <translation>parsec cuadrado</translation>
    </message>
    <message>
        <source>square perch</source>
        <translation>pértica cuadrada</translation>
    </message>
    <message>
        <source>square rope</source>
        <translation>soga cuadrada</translation>
    </message>
    <message>
        <source>square skein</source>
        <translation>madeja cuadrada</translation>
    </message>
    <message>
        <source>square span</source>
        <translation>cuarta cuadrada</translation>
    </message>
    <message>
        <source>square survey foot</source>
        <translation>pie cuadrado de agrimensor</translation>
    </message>
    <message>
        <source>square chain</source>
        <translation>cadena cuadrada</translation>
    </message>
    <message>
        <source>square mil</source>
        <translation>mil cuadrado</translation>
    </message>
    <message>
        <source>square astronomical unit</source>
        <translation>unidad astronómica cuadrada</translation>
    </message>
    <message>
        <source>survey acre</source>
        <translation>acre de agrimensor</translation>
    </message>
    <message>
        <source>square survey yard</source>
        <translation>yarda cuadrada de agrimensor</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tabla</translation>
    </message>
    <message>
        <source>cord</source>
        <translation>cuerda</translation>
    </message>
    <message>
        <source>square microinch</source>
        <translation>micropulgada cuadrada</translation>
    </message>
    <message>
        <source>square micrometer</source>
        <translation>micrómetro cuadrado</translation>
    </message>
    <message>
        <source>liter</source>
        <translation>litro</translation>
    </message>
    <message>
        <source>cubic centimeter</source>
        <translation>centímetro cúbico</translation>
    </message>
    <message>
        <source>tablespoon</source>
        <translation>cucharada</translation>
    </message>
    <message>
        <source>tablespoon (Canadian)</source>
        <translation>cucharada (canadiense)</translation>
    </message>
    <message>
        <source>tablespoon (U.S.)</source>
        <translation>cucharada (EE. UU.)</translation>
    </message>
    <message>
        <source>fluid ounce (imperial)</source>
        <translation>onza líquida imperial</translation>
    </message>
    <message>
        <source>fluid ounce (U.S.)</source>
        <translation>onza líquida (EE. UU.)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>taza</translation>
    </message>
    <message>
        <source>cup (Canadian)</source>
        <translation>taza (canadiense)</translation>
    </message>
    <message>
        <source>cup (U.S.)</source>
        <translation>taza (EE. UU.)</translation>
    </message>
    <message>
        <source>quart (imperial)</source>
        <translation>cuarto imperial</translation>
    </message>
    <message>
        <source>quart (U.S. fluid)</source>
        <translation>cuarto (EE. UU., líquidos)</translation>
    </message>
    <message>
        <source>quart (U.S. dry)</source>
        <translation>cuarto (EE. UU., áridos)</translation>
    </message>
    <message>
        <source>gallon (imperial)</source>
        <translation>galón imperial</translation>
    </message>
    <message>
        <source>gallon (U.S. fluid; Wine)</source>
        <translation>galón (EE. UU., líquidos; vino)</translation>
    </message>
    <message>
        <source>gallon (U.S. dry)</source>
        <translation>galón (EE. UU., áridos)</translation>
    </message>
    <message>
        <source>beer gallon</source>
        <translation>galón de cerveza</translation>
    </message>
    <message>
        <source>bushel (imperial)</source>
        <translation>bushel (imperial)</translation>
    </message>
    <message>
        <source>bushel (U.S. dry level)</source>
        <translation>bushel (EE. UU., áridos, raso)</translation>
    </message>
    <message>
        <source>bushel (U.S. dry heaped)</source>
        <translation>bushel (EE. UU., áridos, colmado)</translation>
    </message>
    <message>
        <source>centiliter</source>
        <translation>centilitro</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>pie cúbico</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>pulgada cúbica</translation>
    </message>
    <message>
        <source>cubic meter</source>
        <translation>metro cúbico</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>yarda cúbica</translation>
    </message>
    <message>
        <source>fluid dram</source>
        <translation>dracma líquida</translation>
    </message>
    <message>
        <source>microliter</source>
        <translation>microlitro</translation>
    </message>
    <message>
        <source>milliliter</source>
        <translation>mililitro</translation>
    </message>
    <message>
        <source>pint (imperial)</source>
        <translation>pinta (imperial)</translation>
    </message>
    <message>
        <source>pint (U.S. fluid)</source>
        <translation>pinta (EE. UU., líquidos)</translation>
    </message>
    <message>
        <source>pint (U.S. dry)</source>
        <translation>pinta (EE. UU., áridos)</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>cucharadita</translation>
    </message>
    <message>
        <source>teaspoon (Canadian)</source>
        <translation>cucharadita (canadiense)</translation>
    </message>
    <message>
        <source>teaspoon (U.S.)</source>
        <translation>cucharadita (EE. UU.)</translation>
    </message>
    <message>
        <source>teaspoon (imperial)</source>
        <translation>cucharadita (imperial)</translation>
    </message>
    <message>
        <source>cubic millimeter</source>
        <translation>milímetro cúbico</translation>
    </message>
    <message>
        <source>barrel (imperial)</source>
        <translation>barril (imperial)</translation>
    </message>
    <message>
        <source>barrel (petroleum)</source>
        <translation>barril (petróleo)</translation>
    </message>
    <message>
        <source>barrel (U.S. dry)</source>
        <translation>barril (EE. UU., áridos)</translation>
    </message>
    <message>
        <source>barrel (U.S. fluid)</source>
        <translation>barril (EE. UU., líquidos)</translation>
    </message>
    <message>
        <source>board-foot</source>
        <translation>pie tablar</translation>
    </message>
    <message>
        <source>decistere</source>
        <translation>deciestéreo</translation>
    </message>
    <message>
        <source>dekaliter</source>
        <translation>decalitro</translation>
    </message>
    <message>
        <source>dekastere</source>
        <translation>decaestéreo</translation>
    </message>
    <message>
        <source>dram</source>
        <translation>dracma</translation>
    </message>
    <message>
        <source>firkin</source>
        <translation>firkin</translation>
    </message>
    <message>
        <source>cubic angstrom</source>
        <translation>ángstrom cúbico</translation>
    </message>
    <message>
        <source>cubic astronomical unit</source>
        <translation>unidad astronómica cúbica</translation>
    </message>
    <message>
        <source>cubic bolt</source>
        <translation>pieza cúbica</translation>
    </message>
    <message>
        <source>cubic cable</source>
        <translation>cable cúbico</translation>
    </message>
    <message>
        <source>cubic caliber</source>
        <translation>calibre cúbico</translation>
    </message>
    <message>
        <source>cubic chain</source>
        <translation>cadena cúbica</translation>
    </message>
    <message>
        <source>cubic cubit</source>
        <translation>codo cúbico</translation>
    </message>
    <message>
        <source>cubic fathom</source>
        <translation>braza cúbica</translation>
    </message>
    <message>
        <source>cubic furlong</source>
        <translation>furlong cúbico</translation>
    </message>
    <message>
        <source>cubic gigameter</source>
        <translation>gigámetro cúbico</translation>
    </message>
    <message>
        <source>cubic hand</source>
        <translation>mano cúbica</translation>
    </message>
    <message>
        <source>cubic hectometer</source>
        <translation>hectómetro cúbico</translation>
    </message>
    <message>
        <source>cubic nautical league</source>
        <translation>legua náutica cúbica</translation>
    </message>
    <message>
        <source>cubic league (statute)</source>
        <translation>legua cúbica (terrestre)</translation>
    </message>
    <message>
        <source>cubic light-year</source>
        <translation>año luz cúbico</translation>
    </message>
    <message>
        <source>cubic link</source>
        <translation>eslabón cúbico</translation>
    </message>
    <message>
        <source>cubic mil</source>
        <translation>mil cúbico</translation>
    </message>
    <message>
        <source>cubic mile (UK nautical)</source>
        <translation>milla cúbica (náutica, Reino Unido)</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>milla cúbica</translation>
    </message>
    <message>
        <source>cubic nautical mile</source>
        <translation>milla náutica cúbica</translation>
    </message>
    <message>
        <source>cubic mile (statute)</source>
        <translation>milla cúbica (terrestre)</translation>
    </message>
    <message>
        <source>cubic millimicron</source>
        <translation>milimicra cúbica</translation>
    </message>
    <message>
        <source>cubic pace</source>
        <translation>paso cúbico</translation>
    </message>
    <message>
        <source>cubic palm</source>
        <translation>palma cúbica</translation>
    </message>
    <message>
        <source>cubic parsec</source>
        <translation>parsec cúbico</translation>
    </message>
    <message>
        <source>cubic perch</source>
        <translation>pértica cúbica</translation>
    </message>
    <message>
        <source>cubic rope</source>
        <translation>soga cúbica</translation>
    </message>
    <message>
        <source>cubic skein</source>
        <translation>madeja cúbica</translation>
    </message>
    <message>
        <source>cubic span</source>
        <translation>cuarta cúbica</translation>
    </message>
    <message>
        <source>cubic survey foot</source>
        <translation>pie cúbico de agrimensor</translation>
    </message>
    <message>
        <source>cubic decimeter</source>
        <translation>decímetro cúbico</translation>
    </message>
    <message>
        <source>tun</source>
        <translation>tonel</translation>
    </message>
    <message>
        <source>peck</source>
        <translation>peck</translation>
    </message>
    <message>
        <source>peck (U.S. dry)</source>
        <translation>peck (EE. UU., áridos)</translation>
    </message>
    <message>
        <source>peck (imperial)</source>
        <translation>peck (imperial)</translation>
    </message>
    <message>
        <source>minim (imperial)</source>
        <translation>mínima (imperial)</translation>
    </message>
    <message>
        <source>minim (U.S.)</source>
        <translation>mínima (EE. UU.)</translation>
    </message>
    <message>
        <source>kiloliter</source>
        <translation>kilolitro</translation>
    </message>
    <message>
        <source>hogshead (U.S.)</source>
        <translation>bocoy (EE. UU.)</translation>
    </message>
    <message>
        <source>hogshead (imperial)</source>
        <translation>bocoy (imperial)</translation>
    </message>
    <message>
        <source>gill (imperial)</source>
        <translation>gill (imperial)</translation>
    </message>
    <message>
        <source>gill (U.S.)</source>
        <translation>gill (EE. UU.)</translation>
    </message>
    <message>
        <source>cubic survey yard</source>
        <translation>yarda cúbica de agrimensor</translation>
    </message>
    <message>
        <source>cord-foot</source>
        <translation>pie de cuerda</translation>
    </message>
    <message>
        <source>cord (firewood)</source>
        <translation>cuerda (leña)</translation>
    </message>
    <message>
        <source>register ton</source>
        <translation>tonelada de registro</translation>
    </message>
    <message>
        <source>acre-foot</source>
        <translation>acre-pie</translation>
    </message>
    <message>
        <source>acre-inch</source>
        <translation>acre-pulgada</translation>
    </message>
    <message>
        <source>cubic microinch</source>
        <translation>micropulgada cúbica</translation>
    </message>
    <message>
        <source>cubic micrometer</source>
        <translation>micrómetro cúbico</translation>
    </message>
    <message>
        <source>cubic kilometer</source>
        <translation>kilómetro cúbico</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>kilogramo</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>gramo</translation>
    </message>
    <message>
        <source>yottagram</source>
        <translation>yottagramo</translation>
    </message>
    <message>
        <source>zettagram</source>
        <translation>zettagramo</translation>
    </message>
    <message>
        <source>exagram</source>
        <translation>exagramo</translation>
    </message>
    <message>
        <source>petagram</source>
        <translation>petagramo</translation>
    </message>
    <message>
        <source>teragram</source>
        <translation>teragramo</translation>
    </message>
    <message>
        <source>gigagram</source>
        <translation>gigagramo</translation>
    </message>
    <message>
        <source>megagram</source>
        <translation>megagramo</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>hectogramo</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>decagramo</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>decigramo</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>centigramo</translation>
    </message>
    <message>
        <source>milligram</source>
        <translation>miligramo</translation>
    </message>
    <message>
        <source>microgram</source>
        <translation>microgramo</translation>
    </message>
    <message>
        <source>nanogram</source>
        <translation>nanogramo</translation>
    </message>
    <message>
        <source>picogram</source>
        <translation>picogramo</translation>
    </message>
    <message>
        <source>femtogram</source>
        <translation>femtogramo</translation>
    </message>
    <message>
        <source>attogram</source>
        <translation>attogramo</translation>
    </message>
    <message>
        <source>zeptogram</source>
        <translation>zeptogramo</translation>
    </message>
    <message>
        <source>yoctogram</source>
        <translation>yoctogramo</translation>
    </message>
    <message>
        <source>pound (meter)</source>
        <translation>libra (métrica)</translation>
    </message>
    <message>
        <source>pound</source>
        <translation>libra</translation>
    </message>
    <message>
        <source>pound (troy)</source>
        <translation>libra (troy)</translation>
    </message>
    <message>
        <source>ounce (avoirdupois)</source>
        <translation>onza (avoirdupois)</translation>
    </message>
    <message>
        <source>ounce (apothecary; troy)</source>
        <translation>onza troy</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tonelada corta</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tonelada larga</translation>
    </message>
    <message>
        <source>carat</source>
        <translation>quilate</translation>
    </message>
    <message>
        <source>carat (metric)</source>
        <translation>quilate (métrico)</translation>
    </message>
    <message>
        <source>dram (avoirdupois)</source>
        <translation>dracma (avoirdupois)</translation>
    </message>
    <message>
        <source>dram (apothecary; troy)</source>
        <translation>dracma (boticario; troy)</translation>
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
        <translation>quintal largo</translation>
    </message>
    <message>
        <source>short hundredweight</source>
        <translation>quintal corto</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grano</translation>
    </message>
    <message>
        <source>pearl grain</source>
        <translation>grano de perla</translation>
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
        <translation>kilogramo por metro</translation>
    </message>
    <message>
        <source>pound per foot</source>
        <translation>libra por pie</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>yottamole</source>
        <translation>yottamol</translation>
    </message>
    <message>
        <source>zettamole</source>
        <translation>zettamol</translation>
    </message>
    <message>
        <source>examole</source>
        <translation>examol</translation>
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
        <translation>hectomol</translation>
    </message>
    <message>
        <source>decamole</source>
        <translation>decamol</translation>
    </message>
    <message>
        <source>decimole</source>
        <translation>decimol</translation>
    </message>
    <message>
        <source>centimole</source>
        <translation>centimol</translation>
    </message>
    <message>
        <source>millimole</source>
        <translation>milimol</translation>
    </message>
    <message>
        <source>micromole</source>
        <translation>micromol</translation>
    </message>
    <message>
        <source>nanomole</source>
        <translation>nanomol</translation>
    </message>
    <message>
        <source>picomole</source>
        <translation>picomol</translation>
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
        <translation>yoctomol</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radián</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grado</translation>
    </message>
    <message>
        <source>milliradian</source>
        <translation>miliradián</translation>
    </message>
    <message>
        <source>grad</source>
        <translation>grado centesimal</translation>
    </message>
    <message>
        <source>angular mil (NATO)</source>
        <translation>milésima angular (OTAN)</translation>
    </message>
    <message>
        <source>angular mil (Sweden)</source>
        <translation>milésima angular (Suecia)</translation>
    </message>
    <message>
        <source>angular mil (USSR)</source>
        <translation>milésima angular (URSS)</translation>
    </message>
    <message>
        <source>angle minute</source>
        <translation>minuto de arco</translation>
    </message>
    <message>
        <source>angle second</source>
        <translation>segundo de arco</translation>
    </message>
    <message>
        <source>milliarc second</source>
        <translation>milisegundo de arco</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>estereorradián</translation>
    </message>
    <message>
        <source>gram per square meter</source>
        <translation>gramo por metro cuadrado</translation>
    </message>
    <message>
        <source>gram per square inch</source>
        <translation>gramo por pulgada cuadrada</translation>
    </message>
    <message>
        <source>nanogram per liter</source>
        <translation>nanogramo por litro</translation>
    </message>
    <message>
        <source>nanogram per deciliter</source>
        <translation>nanogramo por decilitro</translation>
    </message>
    <message>
        <source>nanogram per milliliter</source>
        <translation>nanogramo por mililitro</translation>
    </message>
    <message>
        <source>nanogram per microliter</source>
        <translation>nanogramo por microlitro</translation>
    </message>
    <message>
        <source>part per million</source>
        <translation>parte por millón</translation>
    </message>
    <message>
        <source>part per billion</source>
        <translation>parte por mil millones</translation>
    </message>
    <message>
        <source>ampere</source>
        <translation>amperio</translation>
    </message>
    <message>
        <source>yottaampere</source>
        <translation>yottaamperio</translation>
    </message>
    <message>
        <source>zettaampere</source>
        <translation>zettaamperio</translation>
    </message>
    <message>
        <source>exaampere</source>
        <translation>exaamperio</translation>
    </message>
    <message>
        <source>petaampere</source>
        <translation>petaamperio</translation>
    </message>
    <message>
        <source>teraampere</source>
        <translation>teraamperio</translation>
    </message>
    <message>
        <source>gigaampere</source>
        <translation>gigaamperio</translation>
    </message>
    <message>
        <source>megaampere</source>
        <translation>megaamperio</translation>
    </message>
    <message>
        <source>kiloampere</source>
        <translation>kiloamperio</translation>
    </message>
    <message>
        <source>hectoampere</source>
        <translation>hectoamperio</translation>
    </message>
    <message>
        <source>decaampere</source>
        <translation>decaamperio</translation>
    </message>
    <message>
        <source>deciampere</source>
        <translation>deciamperio</translation>
    </message>
    <message>
        <source>centiampere</source>
        <translation>centiamperio</translation>
    </message>
    <message>
        <source>milliampere</source>
        <translation>miliamperio</translation>
    </message>
    <message>
        <source>microampere</source>
        <translation>microamperio</translation>
    </message>
    <message>
        <source>nanoampere</source>
        <translation>nanoamperio</translation>
    </message>
    <message>
        <source>picoampere</source>
        <translation>picoamperio</translation>
    </message>
    <message>
        <source>femtoampere</source>
        <translation>femtoamperio</translation>
    </message>
    <message>
        <source>attoampere</source>
        <translation>attoamperio</translation>
    </message>
    <message>
        <source>zeptoampere</source>
        <translation>zeptoamperio</translation>
    </message>
    <message>
        <source>yoctoampere</source>
        <translation>yoctoamperio</translation>
    </message>
    <message>
        <source>coulomb</source>
        <translation>culombio</translation>
    </message>
    <message>
        <source>ampere hour</source>
        <translation>amperio hora</translation>
    </message>
    <message>
        <source>milliampere hour</source>
        <translation>miliamperio hora</translation>
    </message>
    <message>
        <source>faraday</source>
        <translation>faraday</translation>
    </message>
    <message>
        <source>farad</source>
        <translation>faradio</translation>
    </message>
    <message>
        <source>yottafarad</source>
        <translation>yottafaradio</translation>
    </message>
    <message>
        <source>zettafarad</source>
        <translation>zettafaradio</translation>
    </message>
    <message>
        <source>exafarad</source>
        <translation>exafaradio</translation>
    </message>
    <message>
        <source>petafarad</source>
        <translation>petafaradio</translation>
    </message>
    <message>
        <source>terafarad</source>
        <translation>terafaradio</translation>
    </message>
    <message>
        <source>gigafarad</source>
        <translation>gigafaradio</translation>
    </message>
    <message>
        <source>megafarad</source>
        <translation>megafaradio</translation>
    </message>
    <message>
        <source>kilofarad</source>
        <translation>kilofaradio</translation>
    </message>
    <message>
        <source>hectofarad</source>
        <translation>hectofaradio</translation>
    </message>
    <message>
        <source>decafarad</source>
        <translation>decafaradio</translation>
    </message>
    <message>
        <source>decifarad</source>
        <translation>decifaradio</translation>
    </message>
    <message>
        <source>centifarad</source>
        <translation>centifaradio</translation>
    </message>
    <message>
        <source>millifarad</source>
        <translation>milifaradio</translation>
    </message>
    <message>
        <source>microfarad</source>
        <translation>microfaradio</translation>
    </message>
    <message>
        <source>nanofarad</source>
        <translation>nanofaradio</translation>
    </message>
    <message>
        <source>picofarad</source>
        <translation>picofaradio</translation>
    </message>
    <message>
        <source>femtofarad</source>
        <translation>femtofaradio</translation>
    </message>
    <message>
        <source>attofarad</source>
        <translation>attofaradio</translation>
    </message>
    <message>
        <source>zeptofarad</source>
        <translation>zeptofaradio</translation>
    </message>
    <message>
        <source>yoctofarad</source>
        <translation>yoctofaradio</translation>
    </message>
    <message>
        <source>kilopicofarad</source>
        <translation>kilopicofaradio</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>baudio</translation>
    </message>
    <message>
        <source>bit per second</source>
        <translation>bit por segundo</translation>
    </message>
    <message>
        <source>byte per second</source>
        <translation>byte por segundo</translation>
    </message>
    <message>
        <source>kilobaud</source>
        <translation>kilobaudio</translation>
    </message>
    <message>
        <source>kilobit per second</source>
        <translation>kilobit por segundo</translation>
    </message>
    <message>
        <source>kilobyte per second</source>
        <translation>kilobyte por segundo</translation>
    </message>
    <message>
        <source>megabaud</source>
        <translation>megabaudio</translation>
    </message>
    <message>
        <source>megabit per second</source>
        <translation>megabit por segundo</translation>
    </message>
    <message>
        <source>megabyte per second</source>
        <translation>megabyte por segundo</translation>
    </message>
    <message>
        <source>kilogram per cubic meter</source>
        <translation>kilogramo por metro cúbico</translation>
    </message>
    <message>
        <source>kilogram per liter</source>
        <translation>kilogramo por litro</translation>
    </message>
    <message>
        <source>gram per liter</source>
        <translation>gramo por litro</translation>
    </message>
    <message>
        <source>microgram per milliliter</source>
        <translation>microgramo por mililitro</translation>
    </message>
    <message>
        <source>milligram per milliliter</source>
        <translation>miligramo por mililitro</translation>
    </message>
    <message>
        <source>pound per gallon</source>
        <translation>libra por galón</translation>
    </message>
    <message>
        <source>ounce per gallon</source>
        <translation>onza por galón</translation>
    </message>
    <message>
        <source>pound per cubic foot</source>
        <translation>libra por pie cúbico</translation>
    </message>
    <message>
        <source>pound per cubic inch</source>
        <translation>libra por pulgada cúbica</translation>
    </message>
    <message>
        <source>gram per cubic centimeter</source>
        <translation>gramo por centímetro cúbico</translation>
    </message>
    <message>
        <source>newton square second per quartic millimeter</source>
        <translation>newton segundo al cuadrado por milímetro a la cuarta</translation>
    </message>
    <message>
        <source>newton per cubic meter</source>
        <translation>newton por metro cúbico</translation>
    </message>
    <message>
        <source>kilonewton per cubic meter</source>
        <translation>kilonewton por metro cúbico</translation>
    </message>
    <message>
        <source>pound force per cubic foot</source>
        <translation>libra de fuerza por pie cúbico</translation>
    </message>
    <message>
        <source>kip per cubic inch</source>
        <translation>kip por pulgada cúbica</translation>
    </message>
    <message>
        <source>kip per cubic foot</source>
        <translation>kip por pie cúbico</translation>
    </message>
    <message>
        <source>joule</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>calorie</source>
        <translation>caloría</translation>
    </message>
    <message>
        <source>kilocalorie</source>
        <translation>kilocaloría</translation>
    </message>
    <message>
        <source>British thermal unit (thermochemical)</source>
        <translation>unidad térmica británica (termoquímica)</translation>
    </message>
    <message>
        <source>British thermal unit (ISO)</source>
        <translation>unidad térmica británica (ISO)</translation>
    </message>
    <message>
        <source>British thermal unit (63 degree F)</source>
        <translation>unidad térmica británica (63 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (60 degree F)</source>
        <translation>unidad térmica británica (60 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (59 degree F)</source>
        <translation>unidad térmica británica (59 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (International Table)</source>
        <translation>unidad térmica británica (tabla internacional)</translation>
    </message>
    <message>
        <source>British thermal unit (mean)</source>
        <translation>unidad térmica británica (media)</translation>
    </message>
    <message>
        <source>British thermal unit (39 degree F)</source>
        <translation>unidad térmica británica (39 °F)</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>kiloelectronvoltio</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>megaelectronvoltio</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>electronvoltio</translation>
    </message>
    <message>
        <source>erg</source>
        <translation>ergio</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>kilovatio hora</translation>
    </message>
    <message>
        <source>kilowatt minute</source>
        <translation>kilovatio-minuto</translation>
    </message>
    <message>
        <source>kilowatt second</source>
        <translation>kilovatio-segundo</translation>
    </message>
    <message>
        <source>therm (U.S.)</source>
        <translation>termia (EE. UU.)</translation>
    </message>
    <message>
        <source>newton meter</source>
        <translation>newton metro</translation>
    </message>
    <message>
        <source>decanewton meter</source>
        <translation>decanewton-metro</translation>
    </message>
    <message>
        <source>kilonewton meter</source>
        <translation>kilonewton-metro</translation>
    </message>
    <message>
        <source>meganewton meter</source>
        <translation>meganewton-metro</translation>
    </message>
    <message>
        <source>kilogram force meter</source>
        <translation>kilogramo-fuerza metro</translation>
    </message>
    <message>
        <source>kilogram force foot</source>
        <translation>kilogramo-fuerza pie</translation>
    </message>
    <message>
        <source>ton force foot</source>
        <translation>tonelada-fuerza pie</translation>
    </message>
    <message>
        <source>ton force meter</source>
        <translation>tonelada-fuerza metro</translation>
    </message>
    <message>
        <source>foot kilopound</source>
        <translation>pie-kilolibra</translation>
    </message>
    <message>
        <source>foot pound force</source>
        <translation>libra pie</translation>
    </message>
    <message>
        <source>calorie (20 degree C)</source>
        <translation>caloría (20 °C)</translation>
    </message>
    <message>
        <source>calorie (thermochemical)</source>
        <translation>caloría (termoquímica)</translation>
    </message>
    <message>
        <source>calorie (15 degree C)</source>
        <translation>caloría (15 °C)</translation>
    </message>
    <message>
        <source>calorie (mean)</source>
        <translation>caloría (media)</translation>
    </message>
    <message>
        <source>calorie (3.98 degree C)</source>
        <translation>caloría (3,98 °C)</translation>
    </message>
    <message>
        <source>Therm (EC)</source>
        <translation>termia (CE)</translation>
    </message>
    <message>
        <source>cubic meter per second</source>
        <translation>metro cúbico por segundo</translation>
    </message>
    <message>
        <source>liter per second</source>
        <translation>litro por segundo</translation>
    </message>
    <message>
        <source>liter per minute</source>
        <translation>litro por minuto</translation>
    </message>
    <message>
        <source>liter per hour</source>
        <translation>litro por hora</translation>
    </message>
    <message>
        <source>gallon per second</source>
        <translation>galón por segundo</translation>
    </message>
    <message>
        <source>gallon per minute</source>
        <translation>galón por minuto</translation>
    </message>
    <message>
        <source>gallon per hour</source>
        <translation>galón por hora</translation>
    </message>
    <message>
        <source>gallon per day</source>
        <translation>galón por día</translation>
    </message>
    <message>
        <source>milliliter per minute</source>
        <translation>mililitro por minuto</translation>
    </message>
    <message>
        <source>cubic centimeter per minute</source>
        <translation>centímetro cúbico por minuto</translation>
    </message>
    <message>
        <source>cubic foot per hour</source>
        <translation>pie cúbico por hora</translation>
    </message>
    <message>
        <source>cubic foot per minute</source>
        <translation>pie cúbico por minuto</translation>
    </message>
    <message>
        <source>cubic foot per second</source>
        <translation>pie cúbico por segundo</translation>
    </message>
    <message>
        <source>cubic inch per minute</source>
        <translation>pulgada cúbica por minuto</translation>
    </message>
    <message>
        <source>cubic meter per hour</source>
        <translation>metro cúbico por hora</translation>
    </message>
    <message>
        <source>cubic meter per minute</source>
        <translation>metro cúbico por minuto</translation>
    </message>
    <message>
        <source>cubic centimeter per second</source>
        <translation>centímetro cúbico por segundo</translation>
    </message>
    <message>
        <source>cubic centimeter per hour</source>
        <translation>centímetro cúbico por hora</translation>
    </message>
    <message>
        <source>US gallon per hour</source>
        <translation>galón estadounidense por hora</translation>
    </message>
    <message>
        <source>US gallon per second</source>
        <translation>galón estadounidense por segundo</translation>
    </message>
    <message>
        <source>Imp gallon per day</source>
        <translation>galón imperial por día</translation>
    </message>
    <message>
        <source>Imp gallon per hour</source>
        <translation>galón imperial por hora</translation>
    </message>
    <message>
        <source>Imp gallon per minute</source>
        <translation>galón imperial por minuto</translation>
    </message>
    <message>
        <source>Imp gallon per second</source>
        <translation>galón imperial por segundo</translation>
    </message>
    <message>
        <source>Imp million gallon per day</source>
        <translation>millón de galones imperiales por día</translation>
    </message>
    <message>
        <source>liter per day</source>
        <translation>litro por día</translation>
    </message>
    <message>
        <source>million liter per day</source>
        <translation>millón de litros por día</translation>
    </message>
    <message>
        <source>US gallon per day</source>
        <translation>galón estadounidense por día</translation>
    </message>
    <message>
        <source>US million gallon per day</source>
        <translation>millón de galones estadounidenses por día</translation>
    </message>
    <message>
        <source>cubic foot per day</source>
        <translation>pie cúbico por día</translation>
    </message>
    <message>
        <source>cubic meter per day</source>
        <translation>metro cúbico por día</translation>
    </message>
    <message>
        <source>cubic yard per minute</source>
        <translation>yarda cúbica por minuto</translation>
    </message>
    <message>
        <source>acre foot per day</source>
        <translation>acre-pie por día</translation>
    </message>
    <message>
        <source>acre foot per hour</source>
        <translation>acre-pie por hora</translation>
    </message>
    <message>
        <source>acre foot per minute</source>
        <translation>acre-pie por minuto</translation>
    </message>
    <message>
        <source>acre inch per hour</source>
        <translation>acre-pulgada por hora</translation>
    </message>
    <message>
        <source>acre inch per minute</source>
        <translation>acre-pulgada por minuto</translation>
    </message>
    <message>
        <source>cubic survey foot per second</source>
        <translation>pie cúbico de agrimensor por segundo</translation>
    </message>
    <message>
        <source>kilogram per second</source>
        <translation>kilogramo por segundo</translation>
    </message>
    <message>
        <source>kilogram per minute</source>
        <translation>kilogramo por minuto</translation>
    </message>
    <message>
        <source>kilogram per hour</source>
        <translation>kilogramo por hora</translation>
    </message>
    <message>
        <source>gram per second</source>
        <translation>gramo por segundo</translation>
    </message>
    <message>
        <source>gram per minute</source>
        <translation>gramo por minuto</translation>
    </message>
    <message>
        <source>gram per hour</source>
        <translation>gramo por hora</translation>
    </message>
    <message>
        <source>pound per second</source>
        <translation>libra por segundo</translation>
    </message>
    <message>
        <source>pound per minute</source>
        <translation>libra por minuto</translation>
    </message>
    <message>
        <source>pound per hour</source>
        <translation>libra por hora</translation>
    </message>
    <message>
        <source>pint per stroke</source>
        <translation>pinta por carrera</translation>
    </message>
    <message>
        <source>quart per stroke</source>
        <translation>cuarto por carrera</translation>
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
        <translation>kilonewton</translation>
    </message>
    <message>
        <source>hectonewton</source>
        <translation>hectonewton</translation>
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
        <translation>milinewton</translation>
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
        <translation>kilolibra</translation>
    </message>
    <message>
        <source>kilogram-force</source>
        <translation>kilogramo-fuerza</translation>
    </message>
    <message>
        <source>pound force</source>
        <translation>libra de fuerza</translation>
    </message>
    <message>
        <source>kip</source>
        <translation>kip</translation>
    </message>
    <message>
        <source>ton force</source>
        <translation>tonelada-fuerza</translation>
    </message>
    <message>
        <source>dyne</source>
        <translation>dina</translation>
    </message>
    <message>
        <source>lbforce</source>
        <translation>libra-fuerza (lbf)</translation>
    </message>
    <message>
        <source>ounce force</source>
        <translation>onza-fuerza</translation>
    </message>
    <message>
        <source>newton per meter</source>
        <translation>newton por metro</translation>
    </message>
    <message>
        <source>kilopound per foot</source>
        <translation>kilolibra de fuerza por pie</translation>
    </message>
    <message>
        <source>kilogram force per meter</source>
        <translation>kilogramo-fuerza por metro</translation>
    </message>
    <message>
        <source>ton force per meter</source>
        <translation>tonelada-fuerza por metro</translation>
    </message>
    <message>
        <source>pound-force per foot</source>
        <translation>libra de fuerza por pie</translation>
    </message>
    <message>
        <source>decanewton per meter</source>
        <translation>decanewton por metro</translation>
    </message>
    <message>
        <source>kilonewton per meter</source>
        <translation>kilonewton por metro</translation>
    </message>
    <message>
        <source>meganewton per meter</source>
        <translation>meganewton por metro</translation>
    </message>
    <message>
        <source>kip per foot</source>
        <translation>kip por pie</translation>
    </message>
    <message>
        <source>kip per inch</source>
        <translation>kip por pulgada</translation>
    </message>
    <message>
        <source>hertz</source>
        <translation>hercio</translation>
    </message>
    <message>
        <source>kilohertz</source>
        <translation>kilohercio</translation>
    </message>
    <message>
        <source>megahertz</source>
        <translation>megahercio</translation>
    </message>
    <message>
        <source>gigahertz</source>
        <translation>gigahercio</translation>
    </message>
    <message>
        <source>terahertz</source>
        <translation>terahercio</translation>
    </message>
    <message>
        <source>cycle per second</source>
        <translation>ciclo por segundo</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>revolución por minuto</translation>
    </message>
    <message>
        <source>flash per second</source>
        <translation>destello por segundo</translation>
    </message>
    <message>
        <source>flash per minute</source>
        <translation>destello por minuto</translation>
    </message>
    <message>
        <source>henry</source>
        <translation>henrio</translation>
    </message>
    <message>
        <source>nanohenry</source>
        <translation>nanohenrio</translation>
    </message>
    <message>
        <source>microhenry</source>
        <translation>microhenrio</translation>
    </message>
    <message>
        <source>millihenry</source>
        <translation>milihenrio</translation>
    </message>
    <message>
        <source>gauss</source>
        <translation>gauss</translation>
    </message>
    <message>
        <source>milligauss</source>
        <translation>miligauss</translation>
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
        <translation>vatio</translation>
    </message>
    <message>
        <source>horsepower (metric)</source>
        <translation>caballo de vapor (métrico)</translation>
    </message>
    <message>
        <source>horsepower (European electrical)</source>
        <translation>caballo de vapor (eléctrico europeo)</translation>
    </message>
    <message>
        <source>horsepower (Imperial mechanical)</source>
        <translation>caballo de vapor (mecánico imperial)</translation>
    </message>
    <message>
        <source>horsepower (Imperial electrical)</source>
        <translation>caballo de vapor (eléctrico imperial)</translation>
    </message>
    <message>
        <source>kilocalorie per hour</source>
        <translation>kilocaloría por hora</translation>
    </message>
    <message>
        <source>kilowatt</source>
        <translation>kilovatio</translation>
    </message>
    <message>
        <source>megawatt</source>
        <translation>megavatio</translation>
    </message>
    <message>
        <source>microwatt</source>
        <translation>microvatio</translation>
    </message>
    <message>
        <source>volt ampere</source>
        <translation>voltio-amperio</translation>
    </message>
    <message>
        <source>millivolt ampere</source>
        <translation>milivoltio-amperio</translation>
    </message>
    <message>
        <source>kilovolt ampere</source>
        <translation>kilovoltio-amperio</translation>
    </message>
    <message>
        <source>megavolt ampere</source>
        <translation>megavoltio-amperio</translation>
    </message>
    <message>
        <source>milliwatt</source>
        <translation>milivatio</translation>
    </message>
    <message>
        <source>kilogram force meter per second</source>
        <translation>kilogramo-fuerza metro por segundo</translation>
    </message>
    <message>
        <source>foot pound-force per second</source>
        <translation>libra pie por segundo</translation>
    </message>
    <message>
        <source>calorie per second</source>
        <translation>caloría por segundo</translation>
    </message>
    <message>
        <source>kilocalorie per second</source>
        <translation>kilocaloría por segundo</translation>
    </message>
    <message>
        <source>British thermal unit (International Table) per second</source>
        <translation>unidad térmica británica (tabla internacional) por segundo</translation>
    </message>
    <message>
        <source>British thermal unit (International Table) per hour</source>
        <translation>unidad térmica británica (tabla internacional) por hora</translation>
    </message>
    <message>
        <source>million British thermal unit (International Table) per hour</source>
        <translation>millón de unidades térmicas británicas (tabla internacional) por hora</translation>
    </message>
    <message>
        <source>thousand British thermal unit (International Table) per hour</source>
        <translation>millar de unidades térmicas británicas (tabla internacional) por hora</translation>
    </message>
    <message>
        <source>ton of refrigeration</source>
        <translation>tonelada de refrigeración</translation>
    </message>
    <message>
        <source>watt per cubic meter</source>
        <translation>vatio por metro cúbico</translation>
    </message>
    <message>
        <source>watt per cubic foot</source>
        <translation>vatio por pie cúbico</translation>
    </message>
    <message>
        <source>British thermal unit per hour cubic foot</source>
        <translation>unidad térmica británica por hora y pie cúbico</translation>
    </message>
    <message>
        <source>watt per kilogram</source>
        <translation>vatio por kilogramo</translation>
    </message>
    <message>
        <source>watt per square meter</source>
        <translation>vatio por metro cuadrado</translation>
    </message>
    <message>
        <source>kilowatt per square meter</source>
        <translation>kilovatio por metro cuadrado</translation>
    </message>
    <message>
        <source>kilowatt per square foot</source>
        <translation>kilovatio por pie cuadrado</translation>
    </message>
    <message>
        <source>watt per square foot</source>
        <translation>vatio por pie cuadrado</translation>
    </message>
    <message>
        <source>British thermal unit per hour square foot</source>
        <translation>unidad térmica británica por hora y pie cuadrado</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>bar absolute</source>
        <translation>bar absoluto</translation>
    </message>
    <message>
        <source>bar gauge</source>
        <translation>bar manométrico</translation>
    </message>
    <message>
        <source>inch of mercury</source>
        <translation>pulgada de mercurio</translation>
    </message>
    <message>
        <source>inch of water</source>
        <translation>pulgada de agua</translation>
    </message>
    <message>
        <source>kilobar</source>
        <translation>kilobar</translation>
    </message>
    <message>
        <source>kilogram per square centimeter</source>
        <translation>kilogramo por centímetro cuadrado</translation>
    </message>
    <message>
        <source>kilopascal</source>
        <translation>kilopascal</translation>
    </message>
    <message>
        <source>kilopound per square inch</source>
        <translation>kilolibra de fuerza por pulgada cuadrada</translation>
    </message>
    <message>
        <source>mega pascal</source>
        <translation>megapascal</translation>
    </message>
    <message>
        <source>millibar</source>
        <translation>milibar</translation>
    </message>
    <message>
        <source>millimeter of mercury</source>
        <translation>milímetro de mercurio</translation>
    </message>
    <message>
        <source>milli pascal</source>
        <translation>milipascal</translation>
    </message>
    <message>
        <source>pascal</source>
        <translation>pascal</translation>
    </message>
    <message>
        <source>pound per square inch (atmosphere)</source>
        <translation>libra por pulgada cuadrada (absoluta)</translation>
    </message>
    <message>
        <source>pound per square inch (gauge)</source>
        <translation>libra por pulgada cuadrada (manométrica)</translation>
    </message>
    <message>
        <source>pound per square foot</source>
        <translation>libra por pie cuadrado</translation>
    </message>
    <message>
        <source>pound per square inch</source>
        <translation>libra por pulgada cuadrada</translation>
    </message>
    <message>
        <source>atmosphere (standard)</source>
        <translation>atmósfera (estándar)</translation>
    </message>
    <message>
        <source>atmosphere (metric)</source>
        <translation>atmósfera (métrico)</translation>
    </message>
    <message>
        <source>torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>newton per square millimeter</source>
        <translation>newton por milímetro cuadrado</translation>
    </message>
    <message>
        <source>newton per square meter</source>
        <translation>newton por metro cuadrado</translation>
    </message>
    <message>
        <source>decanewton per square millimeter</source>
        <translation>decanewton por milímetro cuadrado</translation>
    </message>
    <message>
        <source>decanewton per square meter</source>
        <translation>decanewton por metro cuadrado</translation>
    </message>
    <message>
        <source>kilonewton per square meter</source>
        <translation>kilonewton por metro cuadrado</translation>
    </message>
    <message>
        <source>meganewton per square meter</source>
        <translation>meganewton por metro cuadrado</translation>
    </message>
    <message>
        <source>kilopound per square foot</source>
        <translation>kilolibra de fuerza por pie cuadrado</translation>
    </message>
    <message>
        <source>kilogram force per square millimeter</source>
        <translation>kilogramo-fuerza por milímetro cuadrado</translation>
    </message>
    <message>
        <source>kilogram force per square centimeter</source>
        <translation>kilogramo-fuerza por centímetro cuadrado</translation>
    </message>
    <message>
        <source>kilogram force per square meter</source>
        <translation>kilogramo-fuerza por metro cuadrado</translation>
    </message>
    <message>
        <source>ton force per square centimeter</source>
        <translation>tonelada-fuerza por centímetro cuadrado</translation>
    </message>
    <message>
        <source>ton force per square meter</source>
        <translation>tonelada-fuerza por metro cuadrado</translation>
    </message>
    <message>
        <source>ton force per square foot</source>
        <translation>tonelada-fuerza por pie cuadrado</translation>
    </message>
    <message>
        <source>pound force per square inch</source>
        <translation>libra de fuerza por pulgada cuadrada</translation>
    </message>
    <message>
        <source>foot of water</source>
        <translation>pie de agua</translation>
    </message>
    <message>
        <source>kip per square inch</source>
        <translation>kip por pulgada cuadrada</translation>
    </message>
    <message>
        <source>kip per square foot</source>
        <translation>kip por pie cuadrado</translation>
    </message>
    <message>
        <source>pound force per square foot</source>
        <translation>libra de fuerza por pie cuadrado</translation>
    </message>
    <message>
        <source>gigapascal</source>
        <translation>gigapascal</translation>
    </message>
    <message>
        <source>dyne per square centimeter</source>
        <translation>dina por centímetro cuadrado</translation>
    </message>
    <message>
        <source>newton per square micrometer</source>
        <translation>newton por micrómetro cuadrado</translation>
    </message>
    <message>
        <source>meter per newton</source>
        <translation>metro por newton</translation>
    </message>
    <message>
        <source>meter per kilonewton</source>
        <translation>metro por kilonewton</translation>
    </message>
    <message>
        <source>foot per kip</source>
        <translation>pie por kip</translation>
    </message>
    <message>
        <source>square meter per newton</source>
        <translation>metro cuadrado por newton</translation>
    </message>
    <message>
        <source>square meter per kilonewton</source>
        <translation>metro cuadrado por kilonewton</translation>
    </message>
    <message>
        <source>square foot per kip</source>
        <translation>pie cuadrado por kip</translation>
    </message>
    <message>
        <source>cubic meter per newton</source>
        <translation>metro cúbico por newton</translation>
    </message>
    <message>
        <source>cubic meter per kilonewton</source>
        <translation>metro cúbico por kilonewton</translation>
    </message>
    <message>
        <source>cubic foot per kip</source>
        <translation>pie cúbico por kip</translation>
    </message>
    <message>
        <source>newton-meter per meter</source>
        <translation>newton metro por metro</translation>
    </message>
    <message>
        <source>decanewton-meter per meter</source>
        <translation>decanewton-metro por metro</translation>
    </message>
    <message>
        <source>kilonewton-meter per meter</source>
        <translation>kilonewton-metro por metro</translation>
    </message>
    <message>
        <source>meganewton-meter per meter</source>
        <translation>meganewton-metro por metro</translation>
    </message>
    <message>
        <source>kip-foot per foot</source>
        <translation>kip-pie por pie</translation>
    </message>
    <message>
        <source>kilogram force-meter per meter</source>
        <translation>kilogramo-fuerza metro por metro</translation>
    </message>
    <message>
        <source>ton force-meter per meter</source>
        <translation>tonelada-fuerza metro por metro</translation>
    </message>
    <message>
        <source>pound-force foot per foot</source>
        <translation>libra pie por pie</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>ohmio</translation>
    </message>
    <message>
        <source>kilohm</source>
        <translation>kiloohmio</translation>
    </message>
    <message>
        <source>gigaohm</source>
        <translation>gigaohmio</translation>
    </message>
    <message>
        <source>megohm</source>
        <translation>megaohmio</translation>
    </message>
    <message>
        <source>microohm</source>
        <translation>microohmio</translation>
    </message>
    <message>
        <source>milliohm</source>
        <translation>miliohmio</translation>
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
        <translation>metro por segundo</translation>
    </message>
    <message>
        <source>millimeter per second</source>
        <translation>milímetro por segundo</translation>
    </message>
    <message>
        <source>centimeter per second</source>
        <translation>centímetro por segundo</translation>
    </message>
    <message>
        <source>meter per minute</source>
        <translation>metro por minuto</translation>
    </message>
    <message>
        <source>inch per second</source>
        <translation>pulgada por segundo</translation>
    </message>
    <message>
        <source>foot per second</source>
        <translation>pie por segundo</translation>
    </message>
    <message>
        <source>inch per minute</source>
        <translation>pulgada por minuto</translation>
    </message>
    <message>
        <source>foot per minute</source>
        <translation>pie por minuto</translation>
    </message>
    <message>
        <source>kilometer per hour</source>
        <translation>kilómetro por hora</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>milla por hora</translation>
    </message>
    <message>
        <source>centimeter per minute</source>
        <translation>centímetro por minuto</translation>
    </message>
    <message>
        <source>foot per hour</source>
        <translation>pie por hora</translation>
    </message>
    <message>
        <source>inch per hour</source>
        <translation>pulgada por hora</translation>
    </message>
    <message>
        <source>kilometer per minute</source>
        <translation>kilómetro por minuto</translation>
    </message>
    <message>
        <source>kilometer per second</source>
        <translation>kilómetro por segundo</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nudo</translation>
    </message>
    <message>
        <source>knot (UK)</source>
        <translation>nudo (Reino Unido)</translation>
    </message>
    <message>
        <source>meter per hour</source>
        <translation>metro por hora</translation>
    </message>
    <message>
        <source>mile per minute</source>
        <translation>milla por minuto</translation>
    </message>
    <message>
        <source>mile per second</source>
        <translation>milla por segundo</translation>
    </message>
    <message>
        <source>survey mile per hour</source>
        <translation>milla de agrimensor por hora</translation>
    </message>
    <message>
        <source>survey foot per second</source>
        <translation>pie de agrimensor por segundo</translation>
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
        <translation>kelvin</translation>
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
        <translation>grado Celsius por minuto</translation>
    </message>
    <message>
        <source>fahrenheit per minute</source>
        <translation>grado Fahrenheit por minuto</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>yottasecond</source>
        <translation>yottasegundo</translation>
    </message>
    <message>
        <source>zettasecond</source>
        <translation>zettasegundo</translation>
    </message>
    <message>
        <source>exasecond</source>
        <translation>exasegundo</translation>
    </message>
    <message>
        <source>petasecond</source>
        <translation>petasegundo</translation>
    </message>
    <message>
        <source>terasecond</source>
        <translation>terasegundo</translation>
    </message>
    <message>
        <source>gigasecond</source>
        <translation>gigasegundo</translation>
    </message>
    <message>
        <source>megasecond</source>
        <translation>megasegundo</translation>
    </message>
    <message>
        <source>kilosecond</source>
        <translation>kilosegundo</translation>
    </message>
    <message>
        <source>hectosecond</source>
        <translation>hectosegundo</translation>
    </message>
    <message>
        <source>decasecond</source>
        <translation>decasegundo</translation>
    </message>
    <message>
        <source>decisecond</source>
        <translation>decisegundo</translation>
    </message>
    <message>
        <source>centisecond</source>
        <translation>centisegundo</translation>
    </message>
    <message>
        <source>millisecond</source>
        <translation>milisegundo</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>microsegundo</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanosegundo</translation>
    </message>
    <message>
        <source>picosecond</source>
        <translation>picosegundo</translation>
    </message>
    <message>
        <source>femtosecond</source>
        <translation>femtosegundo</translation>
    </message>
    <message>
        <source>attosecond</source>
        <translation>attosegundo</translation>
    </message>
    <message>
        <source>zeptosecond</source>
        <translation>zeptosegundo</translation>
    </message>
    <message>
        <source>yoctosecond</source>
        <translation>yoctosegundo</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>fortnight</source>
        <translation>quincena</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mes</translation>
    </message>
    <message>
        <source>month (hollow)</source>
        <translation>mes (hueco)</translation>
    </message>
    <message>
        <source>month (full)</source>
        <translation>mes (lleno)</translation>
    </message>
    <message>
        <source>year</source>
        <translation>año</translation>
    </message>
    <message>
        <source>year (Gregorian)</source>
        <translation>año (gregoriano)</translation>
    </message>
    <message>
        <source>year (Julian)</source>
        <translation>año (juliano)</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>año sideral</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>año trópico</translation>
    </message>
    <message>
        <source>annum</source>
        <translation>año (annum)</translation>
    </message>
    <message>
        <source>decade</source>
        <translation>década</translation>
    </message>
    <message>
        <source>century</source>
        <translation>siglo</translation>
    </message>
    <message>
        <source>century (Julian)</source>
        <translation>siglo (juliano)</translation>
    </message>
    <message>
        <source>millenium</source>
        <translation>milenio</translation>
    </message>
    <message>
        <source>millenium (Gregorian)</source>
        <translation>milenio (gregoriano)</translation>
    </message>
    <message>
        <source>millenium (Julian)</source>
        <translation>milenio (juliano)</translation>
    </message>
    <message>
        <source>newton meter (torque)</source>
        <translation>newton metro (par)</translation>
    </message>
    <message>
        <source>newton centimeter (torque)</source>
        <translation>newton centímetro (par)</translation>
    </message>
    <message>
        <source>newton decameter (torque)</source>
        <translation>newton decámetro (par)</translation>
    </message>
    <message>
        <source>foot pound (torque)</source>
        <translation>pie libra (par)</translation>
    </message>
    <message>
        <source>inch pound (torque)</source>
        <translation>pulgada libra (par)</translation>
    </message>
    <message>
        <source>meter kilogram (torque)</source>
        <translation>metro kilogramo (par)</translation>
    </message>
    <message>
        <source>centimeter kilogram (torque)</source>
        <translation>centímetro kilogramo (par)</translation>
    </message>
    <message>
        <source>inch ounce (torque)</source>
        <translation>pulgada onza (par)</translation>
    </message>
    <message>
        <source>gram centimeter (torque)</source>
        <translation>gramo centímetro (par)</translation>
    </message>
    <message>
        <source>decanewton meter (torque)</source>
        <translation>decanewton-metro (par)</translation>
    </message>
    <message>
        <source>kilonewton meter (torque)</source>
        <translation>kilonewton-metro (par)</translation>
    </message>
    <message>
        <source>meganewton meter (torque)</source>
        <translation>meganewton-metro (par)</translation>
    </message>
    <message>
        <source>kip foot (torque)</source>
        <translation>kip-pie (par)</translation>
    </message>
    <message>
        <source>kilogram force meter (torque)</source>
        <translation>kilogramo-fuerza metro (par)</translation>
    </message>
    <message>
        <source>ton force meter (torque)</source>
        <translation>tonelada-fuerza metro (par)</translation>
    </message>
    <message>
        <source>pound force foot (torque)</source>
        <translation>libra de fuerza pie (par)</translation>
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
        <translation>pascal-segundo</translation>
    </message>
    <message>
        <source>pound mass per foot second</source>
        <translation>libra masa por pie y segundo</translation>
    </message>
    <message>
        <source>pound mass per foot hour</source>
        <translation>libra masa por pie y hora</translation>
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
        <translation>metro por segundo al cuadrado</translation>
    </message>
    <message>
        <source>foot per second squared</source>
        <translation>pie por segundo al cuadrado</translation>
    </message>
    <message>
        <source>survey foot per second squared</source>
        <translation>pie de agrimensor por segundo al cuadrado</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>voltio</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>kilovoltio</translation>
    </message>
    <message>
        <source>microvolt</source>
        <translation>microvoltio</translation>
    </message>
    <message>
        <source>millivolt</source>
        <translation>milivoltio</translation>
    </message>
    <message>
        <source>volt (electrical potential)</source>
        <translation>voltio (potencial eléctrico)</translation>
    </message>
    <message>
        <source>abvolt</source>
        <translation>abvoltio</translation>
    </message>
    <message>
        <source>statvolt</source>
        <translation>statvoltio</translation>
    </message>
    <message>
        <source>candela</source>
        <translation>candela</translation>
    </message>
    <message>
        <source>lumen per steradian</source>
        <translation>lumen por estereorradián</translation>
    </message>
    <message>
        <source>candlepower</source>
        <translation>bujía</translation>
    </message>
    <message>
        <source>Lux (Illuminance)</source>
        <translation>lux (iluminancia)</translation>
    </message>
    <message>
        <source>footcandle</source>
        <translation>pie-candela</translation>
    </message>
    <message>
        <source>lumen second</source>
        <translation>lumen-segundo</translation>
    </message>
    <message>
        <source>talbots</source>
        <translation>talbot</translation>
    </message>
    <message>
        <source>luminous power</source>
        <translation>potencia luminosa</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lumen</translation>
    </message>
    <message>
        <source>candela per square meter</source>
        <translation>candela por metro cuadrado</translation>
    </message>
    <message>
        <source>foot lambert</source>
        <translation>pie-lambert</translation>
    </message>
    <message>
        <source>candela per square foot</source>
        <translation>candela por pie cuadrado</translation>
    </message>
    <message>
        <source>lux (emittance)</source>
        <translation>lux (emitancia)</translation>
    </message>
    <message>
        <source>lumen per watt</source>
        <translation>lumen por vatio</translation>
    </message>
    <message>
        <source>pascal per meter</source>
        <translation>pascal por metro</translation>
    </message>
    <message>
        <source>inch of water per 100foot</source>
        <translation>pulgada de agua por 100 pies</translation>
    </message>
    <message>
        <source>foot of water per 100foot</source>
        <translation>pie de agua por 100 pies</translation>
    </message>
    <message>
        <source>inch of mercury per 100foot</source>
        <translation>pulgada de mercurio por 100 pies</translation>
    </message>
    <message>
        <source>millimeter of mercury per 100foot</source>
        <translation>milímetro de mercurio por 100 pies</translation>
    </message>
    <message>
        <source>newton meter per degree</source>
        <translation>newton metro por grado</translation>
    </message>
    <message>
        <source>kip foot per degree</source>
        <translation>kip-pie por grado</translation>
    </message>
    <message>
        <source>kilonewton meter per degree</source>
        <translation>kilonewton-metro por grado</translation>
    </message>
    <message>
        <source>newton meter per degree per meter</source>
        <translation>newton metro por metro-grado</translation>
    </message>
    <message>
        <source>kip foot per degree per foot</source>
        <translation>kip-pie por grado y pie</translation>
    </message>
    <message>
        <source>kilonewton meter per degree per meter</source>
        <translation>kilonewton-metro por metro-grado</translation>
    </message>
    <message>
        <source>watt per square meter kelvin</source>
        <translation>vatio por metro cuadrado y kelvin</translation>
    </message>
    <message>
        <source>british thermal unit per hour square foot fahrenheit</source>
        <translation>unidad térmica británica por hora y pie cuadrado y grado Fahrenheit</translation>
    </message>
    <message>
        <source>cubic meter per second square meter</source>
        <translation>metro cúbico por segundo y metro cuadrado</translation>
    </message>
    <message>
        <source>cubic foot per minute square foot</source>
        <translation>pie cúbico por minuto y pie cuadrado</translation>
    </message>
    <message>
        <source>liter per second square meter</source>
        <translation>litro por segundo y metro cuadrado</translation>
    </message>
    <message>
        <source>cubic meter per second cubic meter</source>
        <translation>metro cúbico por segundo y metro cúbico</translation>
    </message>
    <message>
        <source>cubic foot per minute cubic foot</source>
        <translation>pie cúbico por minuto y pie cúbico</translation>
    </message>
    <message>
        <source>liter per second cubic meter</source>
        <translation>litro por segundo y metro cúbico</translation>
    </message>
    <message>
        <source>cubic meter per second watt</source>
        <translation>metro cúbico por segundo y vatio</translation>
    </message>
    <message>
        <source>cubic foot per minute ton of refrigeration</source>
        <translation>pie cúbico por minuto y tonelada de refrigeración</translation>
    </message>
    <message>
        <source>liter per second kilowatt</source>
        <translation>litro por kilovatio-segundo</translation>
    </message>
    <message>
        <source>square meter per watt</source>
        <translation>metro cuadrado por vatio</translation>
    </message>
    <message>
        <source>square foot per ton of refrigeration</source>
        <translation>pie cuadrado por tonelada de refrigeración</translation>
    </message>
    <message>
        <source>square meter per kilowatt</source>
        <translation>metro cuadrado por kilovatio</translation>
    </message>
    <message>
        <source>square foot per thousand british thermal unit per hour</source>
        <translation>pie cuadrado por millar de unidades térmicas británicas y hora</translation>
    </message>
    <message>
        <source>square second per meter kilogram</source>
        <translation>segundo al cuadrado por metro y kilogramo</translation>
    </message>
    <message>
        <source>inverse kilonewton</source>
        <translation>inverso de kilonewton</translation>
    </message>
    <message>
        <source>inverse kip</source>
        <translation>inverso de kip</translation>
    </message>
    <message>
        <source>inverse fahrenheit</source>
        <translation>inverso de grado Fahrenheit</translation>
    </message>
    <message>
        <source>inverse celsius</source>
        <translation>inverso de grado Celsius</translation>
    </message>
    <message>
        <source>micrometer per meter celsius</source>
        <translation>micrómetro por metro-grado Celsius</translation>
    </message>
    <message>
        <source>microinch per inch fahrenheit</source>
        <translation>micropulgada por pulgada-grado Fahrenheit</translation>
    </message>
    <message>
        <source>oersted</source>
        <translation>oersted</translation>
    </message>
    <message>
        <source>Ampere per meter</source>
        <translation>amperio por metro</translation>
    </message>
    <message>
        <source>watt per meter kelvin</source>
        <translation>vatio por metro-kelvin</translation>
    </message>
    <message>
        <source>watt per meter celsius</source>
        <translation>vatio por metro-grado Celsius</translation>
    </message>
    <message>
        <source>newton per second celsius</source>
        <translation>newton por segundo-grado Celsius</translation>
    </message>
    <message>
        <source>dyne per second celsius</source>
        <translation>dina por segundo y grado Celsius</translation>
    </message>
    <message>
        <source>BTU inch per square foot hour fahrenheit</source>
        <translation>BTU pulgada por pie cuadrado y hora y grado Fahrenheit</translation>
    </message>
    <message>
        <source>BTU per inch second fahrenheit</source>
        <translation>BTU por pulgada y segundo y grado Fahrenheit</translation>
    </message>
    <message>
        <source>BTU per foot second fahrenheit</source>
        <translation>BTU por pie y segundo y grado Fahrenheit</translation>
    </message>
    <message>
        <source>BTU per foot hour fahrenheit</source>
        <translation>BTU por pie y hora y grado Fahrenheit</translation>
    </message>
    <message>
        <source>joule per gram celsius</source>
        <translation>julio por gramo-grado Celsius</translation>
    </message>
    <message>
        <source>joule per kilogram celsius</source>
        <translation>julio por kilogramo-grado Celsius</translation>
    </message>
    <message>
        <source>square millimeter per square second celsius</source>
        <translation>milímetro cuadrado por segundo al cuadrado y grado Celsius</translation>
    </message>
    <message>
        <source>erg per gram celsius</source>
        <translation>ergio por gramo y grado Celsius</translation>
    </message>
    <message>
        <source>square micrometer per square second celsius</source>
        <translation>micrómetro cuadrado por segundo al cuadrado y grado Celsius</translation>
    </message>
    <message>
        <source>BTU per pound fahrenheit</source>
        <translation>BTU por libra y grado Fahrenheit</translation>
    </message>
    <message>
        <source>nanogram per pascal second square meter</source>
        <translation>nanogramo por pascal y segundo y metro cuadrado</translation>
    </message>
    <message>
        <source>grain per square foot hour inches mercury</source>
        <translation>grano por pie cuadrado y hora y pulgada de mercurio</translation>
    </message>
    <message>
        <source>ohm meter</source>
        <translation>ohmio-metro</translation>
    </message>
    <message>
        <source>joule per gram</source>
        <translation>julio por gramo</translation>
    </message>
    <message>
        <source>joule per kilogram</source>
        <translation>julio por kilogramo</translation>
    </message>
    <message>
        <source>BTU per pound</source>
        <translation>BTU por libra</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message>
        <source>Exponential</source>
        <translation>Exponencial</translation>
    </message>
    <message>
        <source>exponential</source>
        <translation>exponencial</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>Coma fija</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>general</source>
        <translation>general</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Fracción</translation>
    </message>
</context>
</TS>
