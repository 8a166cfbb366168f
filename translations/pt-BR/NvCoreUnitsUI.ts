<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>UnitGroup</name>
    <message>
        <source>Dimensionless</source>
        <translation>Adimensional</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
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
        <translation>Peso linear</translation>
    </message>
    <message>
        <source>Amount of Substance</source>
        <translation>Quantidade de substância</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Solid Angle</source>
        <translation>Ângulo sólido</translation>
    </message>
    <message>
        <source>Area Density</source>
        <translation>Densidade superficial</translation>
    </message>
    <message>
        <source>Concentration</source>
        <translation>Concentração</translation>
    </message>
    <message>
        <source>Parts-per</source>
        <translation>Partes por</translation>
    </message>
    <message>
        <source>Electric Current</source>
        <translation>Corrente elétrica</translation>
    </message>
    <message>
        <source>Electric Charge</source>
        <translation>Carga elétrica</translation>
    </message>
    <message>
        <source>Capacitance</source>
        <translation>Capacitância</translation>
    </message>
    <message>
        <source>Bit Rate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Unit Weight</source>
        <translation>Peso específico</translation>
    </message>
    <message>
        <source>Energy</source>
        <translation>Energia</translation>
    </message>
    <message>
        <source>Volumetric Flow Rate</source>
        <translation>Vazão volumétrica</translation>
    </message>
    <message>
        <source>Mass Flow Rate</source>
        <translation>Vazão mássica</translation>
    </message>
    <message>
        <source>Flow Rate per Stroke</source>
        <translation>Vazão por curso</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Força</translation>
    </message>
    <message>
        <source>Linear Force</source>
        <translation>Força linear</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Inductance</source>
        <translation>Indutância</translation>
    </message>
    <message>
        <source>Magnetic Flux Density</source>
        <translation>Densidade de fluxo magnético</translation>
    </message>
    <message>
        <source>Magnetic Flux</source>
        <translation>Fluxo magnético</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Power per Unit of Volume</source>
        <translation>Potência por unidade de volume</translation>
    </message>
    <message>
        <source>Power per Unit of Mass</source>
        <translation>Potência por unidade de massa</translation>
    </message>
    <message>
        <source>Power per Unit of Area</source>
        <translation>Potência por unidade de área</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pressão</translation>
    </message>
    <message>
        <source>Force Scale</source>
        <translation>Escala de força</translation>
    </message>
    <message>
        <source>Linear Force Scale</source>
        <translation>Escala de força linear</translation>
    </message>
    <message>
        <source>Area Force Scale</source>
        <translation>Escala de força superficial</translation>
    </message>
    <message>
        <source>Linear Moment</source>
        <translation>Momento linear</translation>
    </message>
    <message>
        <source>Electrical Resistance</source>
        <translation>Resistência elétrica</translation>
    </message>
    <message>
        <source>Electric Conductance</source>
        <translation>Condutância elétrica</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Computer Storage</source>
        <translation>Armazenamento de dados</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temperature Rate</source>
        <translation>Taxa de variação de temperatura</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Torque</translation>
    </message>
    <message>
        <source>Dynamic Viscosity</source>
        <translation>Viscosidade dinâmica</translation>
    </message>
    <message>
        <source>Kinematic Viscosity</source>
        <translation>Viscosidade cinemática</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Voltage</source>
        <translation>Tensão elétrica</translation>
    </message>
    <message>
        <source>Electric Potential</source>
        <translation>Potencial elétrico</translation>
    </message>
    <message>
        <source>Luminous Intensity</source>
        <translation>Intensidade luminosa</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Iluminância</translation>
    </message>
    <message>
        <source>Luminous Energy</source>
        <translation>Energia luminosa</translation>
    </message>
    <message>
        <source>Luminous Flux</source>
        <translation>Fluxo luminoso</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>Luminância</translation>
    </message>
    <message>
        <source>Luminous Emittance</source>
        <translation>Emitância luminosa</translation>
    </message>
    <message>
        <source>Luminous Efficacy</source>
        <translation>Eficácia luminosa</translation>
    </message>
    <message>
        <source>Friction</source>
        <translation>Atrito</translation>
    </message>
    <message>
        <source>Rotational Point Spring Coefficient</source>
        <translation>Coeficiente de mola rotacional pontual</translation>
    </message>
    <message>
        <source>Rotational Line Spring Coefficient</source>
        <translation>Coeficiente de mola rotacional linear</translation>
    </message>
    <message>
        <source>Heat Transfer Coefficient</source>
        <translation>Coeficiente de transferência de calor</translation>
    </message>
    <message>
        <source>Airflow Density</source>
        <translation>Densidade de fluxo de ar</translation>
    </message>
    <message>
        <source>Airflow Divided by Volume</source>
        <translation>Fluxo de ar por volume</translation>
    </message>
    <message>
        <source>Airflow Divided by Power</source>
        <translation>Fluxo de ar por potência</translation>
    </message>
    <message>
        <source>Area Divided by Power</source>
        <translation>Área por potência</translation>
    </message>
    <message>
        <source>Moment Scale</source>
        <translation>Escala de momento</translation>
    </message>
    <message>
        <source>Coefficient of Thermal Expansion</source>
        <translation>Coeficiente de dilatação térmica</translation>
    </message>
    <message>
        <source>Magnetic Field Intensity</source>
        <translation>Intensidade de campo magnético</translation>
    </message>
    <message>
        <source>Thermal Conductivity</source>
        <translation>Condutividade térmica</translation>
    </message>
    <message>
        <source>Specific Heat</source>
        <translation>Calor específico</translation>
    </message>
    <message>
        <source>Permeability</source>
        <translation>Permeabilidade</translation>
    </message>
    <message>
        <source>Electrical Resistivity</source>
        <translation>Resistividade elétrica</translation>
    </message>
    <message>
        <source>Specific Heat of Vaporization</source>
        <translation>Calor específico de vaporização</translation>
    </message>
</context>
<context>
    <name>UnitType</name>
    <message>
        <source>unitless</source>
        <translation>sem unidade</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metro</translation>
    </message>
    <message>
        <source>yottameter</source>
        <translation>iotametro</translation>
    </message>
    <message>
        <source>zettameter</source>
        <translation>zetametro</translation>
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
        <translation>quilômetro</translation>
    </message>
    <message>
        <source>hectometer</source>
        <translation>hectometro</translation>
    </message>
    <message>
        <source>decameter</source>
        <translation>decametro</translation>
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
        <translation>micrômetro</translation>
    </message>
    <message>
        <source>nanometer</source>
        <translation>nanômetro</translation>
    </message>
    <message>
        <source>picometer</source>
        <translation>picômetro</translation>
    </message>
    <message>
        <source>femtometer</source>
        <translation>femtômetro</translation>
    </message>
    <message>
        <source>attometer</source>
        <translation>attômetro</translation>
    </message>
    <message>
        <source>zeptometer</source>
        <translation>zeptômetro</translation>
    </message>
    <message>
        <source>yoctometer</source>
        <translation>ioctômetro</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>polegada</translation>
    </message>
    <message>
        <source>foot</source>
        <translation>pé</translation>
    </message>
    <message>
        <source>foot (Benoit)</source>
        <translation>pé (Benoit)</translation>
    </message>
    <message>
        <source>foot (Clarke's; Cape)</source>
        <translation>pé (Clarke; Cabo)</translation>
    </message>
    <message>
        <source>foot (Indian)</source>
        <translation>pé (indiano)</translation>
    </message>
    <message>
        <source>foot (Sear's)</source>
        <translation>pé (Sears)</translation>
    </message>
    <message>
        <source>foot (U.S. Survey)</source>
        <translation>pé (agrimensura EUA)</translation>
    </message>
    <message>
        <source>yard</source>
        <translation>jarda</translation>
    </message>
    <message>
        <source>chain</source>
        <translation>corrente</translation>
    </message>
    <message>
        <source>chain (Ramsden's; Engineer's)</source>
        <translation>corrente (Ramsden; engenheiro)</translation>
    </message>
    <message>
        <source>furlong</source>
        <translation>furlong</translation>
    </message>
    <message>
        <source>mile</source>
        <translation>milha</translation>
    </message>
    <message>
        <source>geographical mile</source>
        <translation>milha geográfica</translation>
    </message>
    <message>
        <source>mile (U.S. Survey)</source>
        <translation>milha (agrimensura EUA)</translation>
    </message>
    <message>
        <source>nautical mile</source>
        <translation>milha náutica</translation>
    </message>
    <message>
        <source>statute mile</source>
        <translation>milha terrestre</translation>
    </message>
    <message>
        <source>nautical mile (admiralty)</source>
        <translation>milha náutica (almirantado)</translation>
    </message>
    <message>
        <source>micron</source>
        <translation>mícron</translation>
    </message>
    <message>
        <source>microinch</source>
        <translation>micropolegada</translation>
    </message>
    <message>
        <source>angstrom</source>
        <translation>angstrom</translation>
    </message>
    <message>
        <source>astronomical unit</source>
        <translation>unidade astronômica</translation>
    </message>
    <message>
        <source>cable</source>
        <translation>amarra</translation>
    </message>
    <message>
        <source>cubit</source>
        <translation>côvado</translation>
    </message>
    <message>
        <source>fathom</source>
        <translation>braça</translation>
    </message>
    <message>
        <source>hand</source>
        <translation>mão</translation>
    </message>
    <message>
        <source>light-year</source>
        <translation>ano-luz</translation>
    </message>
    <message>
        <source>span</source>
        <translation>palmo</translation>
    </message>
    <message>
        <source>span (cloth)</source>
        <translation>palmo (tecido)</translation>
    </message>
    <message>
        <source>parsec</source>
        <translation>parsec</translation>
    </message>
    <message>
        <source>nautical league</source>
        <translation>légua náutica</translation>
    </message>
    <message>
        <source>league</source>
        <translation>légua</translation>
    </message>
    <message>
        <source>mil</source>
        <translation>mil</translation>
    </message>
    <message>
        <source>mil (Sweden and Norway)</source>
        <translation>mil (Suécia e Noruega)</translation>
    </message>
    <message>
        <source>link</source>
        <translation>elo</translation>
    </message>
    <message>
        <source>link (Ramsden's; Engineer's)</source>
        <translation>elo (Ramsden; engenheiro)</translation>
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
        <translation>vara</translation>
    </message>
    <message>
        <source>rope</source>
        <translation>cabo</translation>
    </message>
    <message>
        <source>skein</source>
        <translation>meada</translation>
    </message>
    <message>
        <source>caliber</source>
        <translation>calibre</translation>
    </message>
    <message>
        <source>survey inch</source>
        <translation>polegada de agrimensor</translation>
    </message>
    <message>
        <source>survey yard</source>
        <translation>jarda de agrimensor</translation>
    </message>
    <message>
        <source>survey rod</source>
        <translation>vara de agrimensor</translation>
    </message>
    <message>
        <source>bolt</source>
        <translation>peça</translation>
    </message>
    <message>
        <source>square meter</source>
        <translation>metro quadrado</translation>
    </message>
    <message>
        <source>square inch</source>
        <translation>polegada quadrada</translation>
    </message>
    <message>
        <source>square foot</source>
        <translation>pé quadrado</translation>
    </message>
    <message>
        <source>square yard</source>
        <translation>jarda quadrada</translation>
    </message>
    <message>
        <source>acre</source>
        <translation>acre</translation>
    </message>
    <message>
        <source>section</source>
        <translation>seção</translation>
    </message>
    <message>
        <source>township</source>
        <translation>township</translation>
    </message>
    <message>
        <source>hectare</source>
        <translation>hectare</translation>
    </message>
    <message>
        <source>square kilometer</source>
        <translation>quilômetro quadrado</translation>
    </message>
    <message>
        <source>square mile</source>
        <translation>milha quadrada</translation>
    </message>
    <message>
        <source>square centimeter</source>
        <translation>centímetro quadrado</translation>
    </message>
    <message>
        <source>square millimeter</source>
        <translation>milímetro quadrado</translation>
    </message>
    <message>
        <source>circular mil</source>
        <translation>mil circular</translation>
    </message>
    <message>
        <source>kilo-circular mil</source>
        <translation>quilo-mil circular</translation>
    </message>
    <message>
        <source>are</source>
        <translation>are</translation>
    </message>
    <message>
        <source>barn</source>
        <translation>barn</translation>
    </message>
    <message>
        <source>centare</source>
        <translation>centiare</translation>
    </message>
    <message>
        <source>square angstrom</source>
        <translation>angstrom quadrado</translation>
    </message>
    <message>
        <source>square bolt</source>
        <translation>peça quadrada</translation>
    </message>
    <message>
        <source>square cable</source>
        <translation>amarra quadrada</translation>
    </message>
    <message>
        <source>square caliber</source>
        <translation>calibre quadrado</translation>
    </message>
    <message>
        <source>square cubit</source>
        <translation>côvado quadrado</translation>
    </message>
    <message>
        <source>square decimeter</source>
        <translation>decímetro quadrado</translation>
    </message>
    <message>
        <source>square fathom</source>
        <translation>braça quadrada</translation>
    </message>
    <message>
        <source>square furlong</source>
        <translation>furlong quadrado</translation>
    </message>
    <message>
        <source>square gigameter</source>
        <translation>gigametro quadrado</translation>
    </message>
    <message>
        <source>square hand</source>
        <translation>mão quadrada</translation>
    </message>
    <message>
        <source>square nautical league</source>
        <translation>légua náutica quadrada</translation>
    </message>
    <message>
        <source>square league (statute)</source>
        <translation>légua quadrada (terrestre)</translation>
    </message>
    <message>
        <source>square light-year</source>
        <translation>ano-luz quadrado</translation>
    </message>
    <message>
        <source>square link</source>
        <translation>elo quadrado</translation>
    </message>
    <message>
        <source>square micron</source>
        <translation>mícron quadrado</translation>
    </message>
    <message>
        <source>square mile (UK nautical)</source>
        <translation>milha quadrada (náutica, Reino Unido)</translation>
    </message>
    <message>
        <source>square mile (statute)</source>
        <translation>milha quadrada (terrestre)</translation>
    </message>
    <message>
        <source>square millimicron</source>
        <translation>milimícron quadrado</translation>
    </message>
    <message>
        <source>square pace</source>
        <translation>passo quadrado</translation>
    </message>
    <message>
        <source>square palm</source>
        <translation>palma quadrada</translation>
    </message>
    <message>
        <source>square parsec</source>
        <translation>parsec quadrado</translation>
    </message>
    <message>
        <source>square perch</source>
        <translation>perca quadrada</translation>
    </message>
    <message>
        <source>square rope</source>
        <translation>cabo quadrado</translation>
    </message>
    <message>
        <source>square skein</source>
        <translation>meada quadrada</translation>
    </message>
    <message>
        <source>square span</source>
        <translation>palmo quadrado</translation>
    </message>
    <message>
        <source>square survey foot</source>
        <translation>pé quadrado de agrimensor</translation>
    </message>
    <message>
        <source>square chain</source>
        <translation>corrente quadrada</translation>
    </message>
    <message>
        <source>square mil</source>
        <translation>mil quadrado</translation>
    </message>
    <message>
        <source>square astronomical unit</source>
        <translation>unidade astronômica quadrada</translation>
    </message>
    <message>
        <source>survey acre</source>
        <translation>acre de agrimensor</translation>
    </message>
    <message>
        <source>square survey yard</source>
        <translation>jarda quadrada de agrimensor</translation>
    </message>
    <message>
        <source>board</source>
        <translation>tábua</translation>
    </message>
    <message>
        <source>cord</source>
        <translation>cord</translation>
    </message>
    <message>
        <source>square microinch</source>
        <translation>micropolegada quadrado</translation>
    </message>
    <message>
        <source>square micrometer</source>
        <translation>micrômetro quadrado</translation>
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
        <translation>colher de sopa</translation>
    </message>
    <message>
        <source>tablespoon (Canadian)</source>
        <translation>colher de sopa (canadense)</translation>
    </message>
    <message>
        <source>tablespoon (U.S.)</source>
        <translation>colher de sopa (EUA)</translation>
    </message>
    <message>
        <source>fluid ounce (imperial)</source>
        <translation>onça fluida imperial</translation>
    </message>
    <message>
        <source>fluid ounce (U.S.)</source>
        <translation>onça fluida (EUA)</translation>
    </message>
    <message>
        <source>cup</source>
        <translation>xícara</translation>
    </message>
    <message>
        <source>cup (Canadian)</source>
        <translation>xícara (canadense)</translation>
    </message>
    <message>
        <source>cup (U.S.)</source>
        <translation>xícara (EUA)</translation>
    </message>
    <message>
        <source>quart (imperial)</source>
        <translation>quarto imperial</translation>
    </message>
    <message>
        <source>quart (U.S. fluid)</source>
        <translation>quarto (EUA, líquidos)</translation>
    </message>
    <message>
        <source>quart (U.S. dry)</source>
        <translation>quarto (EUA, secos)</translation>
    </message>
    <message>
        <source>gallon (imperial)</source>
        <translation>galão imperial</translation>
    </message>
    <message>
        <source>gallon (U.S. fluid; Wine)</source>
        <translation>galão (EUA, líquidos; vinho)</translation>
    </message>
    <message>
        <source>gallon (U.S. dry)</source>
        <translation>galão (EUA, secos)</translation>
    </message>
    <message>
        <source>beer gallon</source>
        <translation>galão de cerveja</translation>
    </message>
    <message>
        <source>bushel (imperial)</source>
        <translation>bushel (imperial)</translation>
    </message>
    <message>
        <source>bushel (U.S. dry level)</source>
        <translation>bushel (EUA, secos, raso)</translation>
    </message>
    <message>
        <source>bushel (U.S. dry heaped)</source>
        <translation>bushel (EUA, secos, cheio)</translation>
    </message>
    <message>
        <source>centiliter</source>
        <translation>centilitro</translation>
    </message>
    <message>
        <source>cubic foot</source>
        <translation>pé cúbico</translation>
    </message>
    <message>
        <source>cubic inch</source>
        <translation>polegada cúbica</translation>
    </message>
    <message>
        <source>cubic meter</source>
        <translation>metro cúbico</translation>
    </message>
    <message>
        <source>cubic yard</source>
        <translation>jarda cúbica</translation>
    </message>
    <message>
        <source>fluid dram</source>
        <translation>dracma fluida</translation>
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
        <translation>pint (imperial)</translation>
    </message>
    <message>
        <source>pint (U.S. fluid)</source>
        <translation>pint (EUA, líquidos)</translation>
    </message>
    <message>
        <source>pint (U.S. dry)</source>
        <translation>pint (EUA, secos)</translation>
    </message>
    <message>
        <source>teaspoon</source>
        <translation>colher de chá</translation>
    </message>
    <message>
        <source>teaspoon (Canadian)</source>
        <translation>colher de chá (canadense)</translation>
    </message>
    <message>
        <source>teaspoon (U.S.)</source>
        <translation>colher de chá (EUA)</translation>
    </message>
    <message>
        <source>teaspoon (imperial)</source>
        <translation>colher de chá (imperial)</translation>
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
        <translation>barril (EUA, secos)</translation>
    </message>
    <message>
        <source>barrel (U.S. fluid)</source>
        <translation>barril (EUA, líquidos)</translation>
    </message>
    <message>
        <source>board-foot</source>
        <translation>pé-tábua (board foot)</translation>
    </message>
    <message>
        <source>decistere</source>
        <translation>decistere</translation>
    </message>
    <message>
        <source>dekaliter</source>
        <translation>decalitro</translation>
    </message>
    <message>
        <source>dekastere</source>
        <translation>decastere</translation>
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
        <translation>angstrom cúbico</translation>
    </message>
    <message>
        <source>cubic astronomical unit</source>
        <translation>unidade astronômica cúbica</translation>
    </message>
    <message>
        <source>cubic bolt</source>
        <translation>peça cúbica</translation>
    </message>
    <message>
        <source>cubic cable</source>
        <translation>amarra cúbica</translation>
    </message>
    <message>
        <source>cubic caliber</source>
        <translation>calibre cúbico</translation>
    </message>
    <message>
        <source>cubic chain</source>
        <translation>corrente cúbica</translation>
    </message>
    <message>
        <source>cubic cubit</source>
        <translation>côvado cúbico</translation>
    </message>
    <message>
        <source>cubic fathom</source>
        <translation>braça cúbica</translation>
    </message>
    <message>
        <source>cubic furlong</source>
        <translation>furlong cúbico</translation>
    </message>
    <message>
        <source>cubic gigameter</source>
        <translation>gigametro cúbico</translation>
    </message>
    <message>
        <source>cubic hand</source>
        <translation>mão cúbica</translation>
    </message>
    <message>
        <source>cubic hectometer</source>
        <translation>hectometro cúbico</translation>
    </message>
    <message>
        <source>cubic nautical league</source>
        <translation>légua náutica cúbica</translation>
    </message>
    <message>
        <source>cubic league (statute)</source>
        <translation>légua cúbica (terrestre)</translation>
    </message>
    <message>
        <source>cubic light-year</source>
        <translation>ano-luz cúbico</translation>
    </message>
    <message>
        <source>cubic link</source>
        <translation>elo cúbico</translation>
    </message>
    <message>
        <source>cubic mil</source>
        <translation>mil cúbico</translation>
    </message>
    <message>
        <source>cubic mile (UK nautical)</source>
        <translation>milha cúbica (náutica, Reino Unido)</translation>
    </message>
    <message>
        <source>cubic mile</source>
        <translation>milha cúbica</translation>
    </message>
    <message>
        <source>cubic nautical mile</source>
        <translation>milha náutica cúbica</translation>
    </message>
    <message>
        <source>cubic mile (statute)</source>
        <translation>milha cúbica (terrestre)</translation>
    </message>
    <message>
        <source>cubic millimicron</source>
        <translation>milimícron cúbico</translation>
    </message>
    <message>
        <source>cubic pace</source>
        <translation>passo cúbico</translation>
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
        <translation>perca cúbica</translation>
    </message>
    <message>
        <source>cubic rope</source>
        <translation>cabo cúbico</translation>
    </message>
    <message>
        <source>cubic skein</source>
        <translation>meada cúbica</translation>
    </message>
    <message>
        <source>cubic span</source>
        <translation>palmo cúbico</translation>
    </message>
    <message>
        <source>cubic survey foot</source>
        <translation>pé cúbico de agrimensor</translation>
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
        <translation>peck (EUA, secos)</translation>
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
        <translation>mínima (EUA)</translation>
    </message>
    <message>
        <source>kiloliter</source>
        <translation>quilolitro</translation>
    </message>
    <message>
        <source>hogshead (U.S.)</source>
        <translation>barrica (EUA)</translation>
    </message>
    <message>
        <source>hogshead (imperial)</source>
        <translation>barrica (imperial)</translation>
    </message>
    <message>
        <source>gill (imperial)</source>
        <translation>gill (imperial)</translation>
    </message>
    <message>
        <source>gill (U.S.)</source>
        <translation>gill (EUA)</translation>
    </message>
    <message>
        <source>cubic survey yard</source>
        <translation>jarda cúbica de agrimensor</translation>
    </message>
    <message>
        <source>cord-foot</source>
        <translation>pé de cord</translation>
    </message>
    <message>
        <source>cord (firewood)</source>
        <translation>cord (lenha)</translation>
    </message>
    <message>
        <source>register ton</source>
        <translation>tonelada de arqueação</translation>
    </message>
    <message>
        <source>acre-foot</source>
        <translation>acre-pé</translation>
    </message>
    <message>
        <source>acre-inch</source>
        <translation>acre-polegada</translation>
    </message>
    <message>
        <source>cubic microinch</source>
        <translation>micropolegada cúbico</translation>
    </message>
    <message>
        <source>cubic micrometer</source>
        <translation>micrômetro cúbico</translation>
    </message>
    <message>
        <source>cubic kilometer</source>
        <translation>quilômetro cúbico</translation>
    </message>
    <message>
        <source>kilogram</source>
        <translation>quilograma</translation>
    </message>
    <message>
        <source>gram</source>
        <translation>grama</translation>
    </message>
    <message>
        <source>yottagram</source>
        <translation>iotagrama</translation>
    </message>
    <message>
        <source>zettagram</source>
        <translation>zetagrama</translation>
    </message>
    <message>
        <source>exagram</source>
        <translation>exagrama</translation>
    </message>
    <message>
        <source>petagram</source>
        <translation>petagrama</translation>
    </message>
    <message>
        <source>teragram</source>
        <translation>teragrama</translation>
    </message>
    <message>
        <source>gigagram</source>
        <translation>gigagrama</translation>
    </message>
    <message>
        <source>megagram</source>
        <translation>megagrama</translation>
    </message>
    <message>
        <source>hectogram</source>
        <translation>hectograma</translation>
    </message>
    <message>
        <source>decagram</source>
        <translation>decagrama</translation>
    </message>
    <message>
        <source>decigram</source>
        <translation>decigrama</translation>
    </message>
    <message>
        <source>centigram</source>
        <translation>centigrama</translation>
    </message>
    <message>
        <source>milligram</source>
        <translation>miligrama</translation>
    </message>
    <message>
        <source>microgram</source>
        <translation>micrograma</translation>
    </message>
    <message>
        <source>nanogram</source>
        <translation>nanograma</translation>
    </message>
    <message>
        <source>picogram</source>
        <translation>picograma</translation>
    </message>
    <message>
        <source>femtogram</source>
        <translation>femtograma</translation>
    </message>
    <message>
        <source>attogram</source>
        <translation>atograma</translation>
    </message>
    <message>
        <source>zeptogram</source>
        <translation>zeptograma</translation>
    </message>
    <message>
        <source>yoctogram</source>
        <translation>ioctograma</translation>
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
        <translation>onça (avoirdupois)</translation>
    </message>
    <message>
        <source>ounce (apothecary; troy)</source>
        <translation>onça troy</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>stone</translation>
    </message>
    <message>
        <source>short ton</source>
        <translation>tonelada curta</translation>
    </message>
    <message>
        <source>long ton</source>
        <translation>tonelada longa</translation>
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
        <translation>dracma (boticário; troy)</translation>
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
        <translation>quintal longo</translation>
    </message>
    <message>
        <source>short hundredweight</source>
        <translation>quintal curto</translation>
    </message>
    <message>
        <source>grain</source>
        <translation>grão</translation>
    </message>
    <message>
        <source>pearl grain</source>
        <translation>grão de pérola</translation>
    </message>
    <message>
        <source>dalton</source>
        <translation>dalton</translation>
    </message>
    <message>
        <source>kilodalton</source>
        <translation>quilodalton</translation>
    </message>
    <message>
        <source>slug</source>
        <translation>slug</translation>
    </message>
    <message>
        <source>kilogram per meter</source>
        <translation>quilograma por metro</translation>
    </message>
    <message>
        <source>pound per foot</source>
        <translation>libra por pé</translation>
    </message>
    <message>
        <source>mole</source>
        <translation>mol</translation>
    </message>
    <message>
        <source>yottamole</source>
        <translation>iotamol</translation>
    </message>
    <message>
        <source>zettamole</source>
        <translation>zetamol</translation>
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
        <translation>quilomol</translation>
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
        <translation>atomol</translation>
    </message>
    <message>
        <source>zeptomole</source>
        <translation>zeptomol</translation>
    </message>
    <message>
        <source>yoctomole</source>
        <translation>ioctomol</translation>
    </message>
    <message>
        <source>radian</source>
        <translation>radiano</translation>
    </message>
    <message>
        <source>degree</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>milliradian</source>
        <translation>miliradiano</translation>
    </message>
    <message>
        <source>grad</source>
        <translation>gradiano</translation>
    </message>
    <message>
        <source>angular mil (NATO)</source>
        <translation>milésimo angular (OTAN)</translation>
    </message>
    <message>
        <source>angular mil (Sweden)</source>
        <translation>milésimo angular (Suécia)</translation>
    </message>
    <message>
        <source>angular mil (USSR)</source>
        <translation>milésimo angular (URSS)</translation>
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
        <translation>milissegundo de arco</translation>
    </message>
    <message>
        <source>steradian</source>
        <translation>esterradiano</translation>
    </message>
    <message>
        <source>gram per square meter</source>
        <translation>grama por metro quadrado</translation>
    </message>
    <message>
        <source>gram per square inch</source>
        <translation>grama por polegada quadrada</translation>
    </message>
    <message>
        <source>nanogram per liter</source>
        <translation>nanograma por litro</translation>
    </message>
    <message>
        <source>nanogram per deciliter</source>
        <translation>nanograma por decilitro</translation>
    </message>
    <message>
        <source>nanogram per milliliter</source>
        <translation>nanograma por mililitro</translation>
    </message>
    <message>
        <source>nanogram per microliter</source>
        <translation>nanograma por microlitro</translation>
    </message>
    <message>
        <source>part per million</source>
        <translation>parte por milhão</translation>
    </message>
    <message>
        <source>part per billion</source>
        <translation>parte por bilhão</translation>
    </message>
    <message>
        <source>ampere</source>
        <translation>ampere</translation>
    </message>
    <message>
        <source>yottaampere</source>
        <translation>iotaampere</translation>
    </message>
    <message>
        <source>zettaampere</source>
        <translation>zetaampere</translation>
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
        <translation>quiloampere</translation>
    </message>
    <message>
        <source>hectoampere</source>
        <translation>hectoampere</translation>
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
        <translation>miliampere</translation>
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
        <translation>atoampere</translation>
    </message>
    <message>
        <source>zeptoampere</source>
        <translation>zeptoampere</translation>
    </message>
    <message>
        <source>yoctoampere</source>
        <translation>ioctoampere</translation>
    </message>
    <message>
        <source>coulomb</source>
        <translation>coulomb</translation>
    </message>
    <message>
        <source>ampere hour</source>
        <translation>ampere-hora</translation>
    </message>
    <message>
        <source>milliampere hour</source>
        <translation>miliampere-hora</translation>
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
        <translation>iotafarad</translation>
    </message>
    <message>
        <source>zettafarad</source>
        <translation>zetafarad</translation>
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
        <translation>quilofarad</translation>
    </message>
    <message>
        <source>hectofarad</source>
        <translation>hectofarad</translation>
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
        <translation>milifarad</translation>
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
        <translation>atofarad</translation>
    </message>
    <message>
        <source>zeptofarad</source>
        <translation>zeptofarad</translation>
    </message>
    <message>
        <source>yoctofarad</source>
        <translation>ioctofarad</translation>
    </message>
    <message>
        <source>kilopicofarad</source>
        <translation>quilopicofarad</translation>
    </message>
    <message>
        <source>baud</source>
        <translation>baud</translation>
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
        <translation>quilobaud</translation>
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
        <translation>megabaud</translation>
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
        <translation>quilograma por metro cúbico</translation>
    </message>
    <message>
        <source>kilogram per liter</source>
        <translation>quilograma por litro</translation>
    </message>
    <message>
        <source>gram per liter</source>
        <translation>grama por litro</translation>
    </message>
    <message>
        <source>microgram per milliliter</source>
        <translation>micrograma por mililitro</translation>
    </message>
    <message>
        <source>milligram per milliliter</source>
        <translation>miligrama por mililitro</translation>
    </message>
    <message>
        <source>pound per gallon</source>
        <translation>libra por galão</translation>
    </message>
    <message>
        <source>ounce per gallon</source>
        <translation>onça por galão</translation>
    </message>
    <message>
        <source>pound per cubic foot</source>
        <translation>libra por pé cúbico</translation>
    </message>
    <message>
        <source>pound per cubic inch</source>
        <translation>libra por polegada cúbica</translation>
    </message>
    <message>
        <source>gram per cubic centimeter</source>
        <translation>grama por centímetro cúbico</translation>
    </message>
    <message>
        <source>newton square second per quartic millimeter</source>
        <translation>newton-segundo ao quadrado por milímetro à quarta potência</translation>
    </message>
    <message>
        <source>newton per cubic meter</source>
        <translation>newton por metro cúbico</translation>
    </message>
    <message>
        <source>kilonewton per cubic meter</source>
        <translation>quilonewton por metro cúbico</translation>
    </message>
    <message>
        <source>pound force per cubic foot</source>
        <translation>libra de força por pé cúbico</translation>
    </message>
    <message>
        <source>kip per cubic inch</source>
        <translation>kip por polegada cúbica</translation>
    </message>
    <message>
        <source>kip per cubic foot</source>
        <translation>kip por pé cúbico</translation>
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
        <translation>quilocaloria</translation>
    </message>
    <message>
        <source>British thermal unit (thermochemical)</source>
        <translation>unidade térmica britânica (termoquímica)</translation>
    </message>
    <message>
        <source>British thermal unit (ISO)</source>
        <translation>unidade térmica britânica (ISO)</translation>
    </message>
    <message>
        <source>British thermal unit (63 degree F)</source>
        <translation>unidade térmica britânica (63 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (60 degree F)</source>
        <translation>unidade térmica britânica (60 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (59 degree F)</source>
        <translation>unidade térmica britânica (59 °F)</translation>
    </message>
    <message>
        <source>British thermal unit (International Table)</source>
        <translation>unidade térmica britânica (tabela internacional)</translation>
    </message>
    <message>
        <source>British thermal unit (mean)</source>
        <translation>unidade térmica britânica (média)</translation>
    </message>
    <message>
        <source>British thermal unit (39 degree F)</source>
        <translation>unidade térmica britânica (39 °F)</translation>
    </message>
    <message>
        <source>kiloelectronvolt</source>
        <translation>quiloelétron-volt</translation>
    </message>
    <message>
        <source>megaelectronvolt</source>
        <translation>megaelétron-volt</translation>
    </message>
    <message>
        <source>electronvolt</source>
        <translation>elétron-volt</translation>
    </message>
    <message>
        <source>erg</source>
        <translation>erg</translation>
    </message>
    <message>
        <source>kilowatt hour</source>
        <translation>quilowatt-hora</translation>
    </message>
    <message>
        <source>kilowatt minute</source>
        <translation>quilowatt-minuto</translation>
    </message>
    <message>
        <source>kilowatt second</source>
        <translation>quilowatt-segundo</translation>
    </message>
    <message>
        <source>therm (U.S.)</source>
        <translation>therm (EUA)</translation>
    </message>
    <message>
        <source>newton meter</source>
        <translation>newton-metro</translation>
    </message>
    <message>
        <source>decanewton meter</source>
        <translation>decanewton-metro</translation>
    </message>
    <message>
        <source>kilonewton meter</source>
        <translation>quilonewton-metro</translation>
    </message>
    <message>
        <source>meganewton meter</source>
        <translation>meganewton-metro</translation>
    </message>
    <message>
        <source>kilogram force meter</source>
        <translation>quilograma-força-metro</translation>
    </message>
    <message>
        <source>kilogram force foot</source>
        <translation>quilograma-força-pé</translation>
    </message>
    <message>
        <source>ton force foot</source>
        <translation>tonelada-força-pé</translation>
    </message>
    <message>
        <source>ton force meter</source>
        <translation>tonelada-força-metro</translation>
    </message>
    <message>
        <source>foot kilopound</source>
        <translation>pé-quilolibra</translation>
    </message>
    <message>
        <source>foot pound force</source>
        <translation>pé-libra</translation>
    </message>
    <message>
        <source>calorie (20 degree C)</source>
        <translation>caloria (20 °C)</translation>
    </message>
    <message>
        <source>calorie (thermochemical)</source>
        <translation>caloria (termoquímica)</translation>
    </message>
    <message>
        <source>calorie (15 degree C)</source>
        <translation>caloria (15 °C)</translation>
    </message>
    <message>
        <source>calorie (mean)</source>
        <translation>caloria (média)</translation>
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
        <translation>galão por segundo</translation>
    </message>
    <message>
        <source>gallon per minute</source>
        <translation>galão por minuto</translation>
    </message>
    <message>
        <source>gallon per hour</source>
        <translation>galão por hora</translation>
    </message>
    <message>
        <source>gallon per day</source>
        <translation>galão por dia</translation>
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
        <translation>pé cúbico por hora</translation>
    </message>
    <message>
        <source>cubic foot per minute</source>
        <translation>pé cúbico por minuto</translation>
    </message>
    <message>
        <source>cubic foot per second</source>
        <translation>pé cúbico por segundo</translation>
    </message>
    <message>
        <source>cubic inch per minute</source>
        <translation>polegada cúbica por minuto</translation>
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
        <translation>galão americano por hora</translation>
    </message>
    <message>
        <source>US gallon per second</source>
        <translation>galão americano por segundo</translation>
    </message>
    <message>
        <source>Imp gallon per day</source>
        <translation>galão imperial por dia</translation>
    </message>
    <message>
        <source>Imp gallon per hour</source>
        <translation>galão imperial por hora</translation>
    </message>
    <message>
        <source>Imp gallon per minute</source>
        <translation>galão imperial por minuto</translation>
    </message>
    <message>
        <source>Imp gallon per second</source>
        <translation>galão imperial por segundo</translation>
    </message>
    <message>
        <source>Imp million gallon per day</source>
        <translation>milhão de galões imperiais por dia</translation>
    </message>
    <message>
        <source>liter per day</source>
        <translation>litro por dia</translation>
    </message>
    <message>
        <source>million liter per day</source>
        <translation>milhão de litros por dia</translation>
    </message>
    <message>
        <source>US gallon per day</source>
        <translation>galão americano por dia</translation>
    </message>
    <message>
        <source>US million gallon per day</source>
        <translation>milhão de galões americanos por dia</translation>
    </message>
    <message>
        <source>cubic foot per day</source>
        <translation>pé cúbico por dia</translation>
    </message>
    <message>
        <source>cubic meter per day</source>
        <translation>metro cúbico por dia</translation>
    </message>
    <message>
        <source>cubic yard per minute</source>
        <translation>jarda cúbica por minuto</translation>
    </message>
    <message>
        <source>acre foot per day</source>
        <translation>acre-pé por dia</translation>
    </message>
    <message>
        <source>acre foot per hour</source>
        <translation>acre-pé por hora</translation>
    </message>
    <message>
        <source>acre foot per minute</source>
        <translation>acre-pé por minuto</translation>
    </message>
    <message>
        <source>acre inch per hour</source>
        <translation>acre-polegada por hora</translation>
    </message>
    <message>
        <source>acre inch per minute</source>
        <translation>acre-polegada por minuto</translation>
    </message>
    <message>
        <source>cubic survey foot per second</source>
        <translation>pé cúbico de agrimensor por segundo</translation>
    </message>
    <message>
        <source>kilogram per second</source>
        <translation>quilograma por segundo</translation>
    </message>
    <message>
        <source>kilogram per minute</source>
        <translation>quilograma por minuto</translation>
    </message>
    <message>
        <source>kilogram per hour</source>
        <translation>quilograma por hora</translation>
    </message>
    <message>
        <source>gram per second</source>
        <translation>grama por segundo</translation>
    </message>
    <message>
        <source>gram per minute</source>
        <translation>grama por minuto</translation>
    </message>
    <message>
        <source>gram per hour</source>
        <translation>grama por hora</translation>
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
        <translation>pint por curso</translation>
    </message>
    <message>
        <source>quart per stroke</source>
        <translation>quarto por curso</translation>
    </message>
    <message>
        <source>newton</source>
        <translation>newton</translation>
    </message>
    <message>
        <source>yottanewton</source>
        <translation>iotanewton</translation>
    </message>
    <message>
        <source>zettanewton</source>
        <translation>zetanewton</translation>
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
        <translation>quilonewton</translation>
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
        <translation>atonewton</translation>
    </message>
    <message>
        <source>zeptonewton</source>
        <translation>zeptonewton</translation>
    </message>
    <message>
        <source>yoctonewton</source>
        <translation>ioctonewton</translation>
    </message>
    <message>
        <source>kilopound</source>
        <translation>quilolibra</translation>
    </message>
    <message>
        <source>kilogram-force</source>
        <translation>quilograma-força</translation>
    </message>
    <message>
        <source>pound force</source>
        <translation>libra de força</translation>
    </message>
    <message>
        <source>kip</source>
        <translation>kip</translation>
    </message>
    <message>
        <source>ton force</source>
        <translation>tonelada-força</translation>
    </message>
    <message>
        <source>dyne</source>
        <translation>dina</translation>
    </message>
    <message>
        <source>lbforce</source>
        <translation>libra-força (lbf)</translation>
    </message>
    <message>
        <source>ounce force</source>
        <translation>onça-força</translation>
    </message>
    <message>
        <source>newton per meter</source>
        <translation>newton por metro</translation>
    </message>
    <message>
        <source>kilopound per foot</source>
        <translation>quilolibra de força por pé</translation>
    </message>
    <message>
        <source>kilogram force per meter</source>
        <translation>quilograma-força por metro</translation>
    </message>
    <message>
        <source>ton force per meter</source>
        <translation>tonelada-força por metro</translation>
    </message>
    <message>
        <source>pound-force per foot</source>
        <translation>libra de força por pé</translation>
    </message>
    <message>
        <source>decanewton per meter</source>
        <translation>decanewton por metro</translation>
    </message>
    <message>
        <source>kilonewton per meter</source>
        <translation>quilonewton por metro</translation>
    </message>
    <message>
        <source>meganewton per meter</source>
        <translation>meganewton por metro</translation>
    </message>
    <message>
        <source>kip per foot</source>
        <translation>kip por pé</translation>
    </message>
    <message>
        <source>kip per inch</source>
        <translation>kip por polegada</translation>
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
        <translation>ciclo por segundo</translation>
    </message>
    <message>
        <source>revolution per minute</source>
        <translation>revolução por minuto</translation>
    </message>
    <message>
        <source>flash per second</source>
        <translation>flash por segundo</translation>
    </message>
    <message>
        <source>flash per minute</source>
        <translation>flash por minuto</translation>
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
        <translation>milihenry</translation>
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
        <translation>gama</translation>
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
        <translation>cavalo-vapor (métrico)</translation>
    </message>
    <message>
        <source>horsepower (European electrical)</source>
        <translation>cavalo-vapor (elétrico europeu)</translation>
    </message>
    <message>
        <source>horsepower (Imperial mechanical)</source>
        <translation>cavalo-vapor (mecânico imperial)</translation>
    </message>
    <message>
        <source>horsepower (Imperial electrical)</source>
        <translation>cavalo-vapor (elétrico imperial)</translation>
    </message>
    <message>
        <source>kilocalorie per hour</source>
        <translation>quilocaloria por hora</translation>
    </message>
    <message>
        <source>kilowatt</source>
        <translation>quilowatt</translation>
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
        <translation>volt-ampere</translation>
    </message>
    <message>
        <source>millivolt ampere</source>
        <translation>milivolt-ampere</translation>
    </message>
    <message>
        <source>kilovolt ampere</source>
        <translation>quilovolt-ampere</translation>
    </message>
    <message>
        <source>megavolt ampere</source>
        <translation>megavolt-ampere</translation>
    </message>
    <message>
        <source>milliwatt</source>
        <translation>miliwatt</translation>
    </message>
    <message>
        <source>kilogram force meter per second</source>
        <translation>quilograma-força-metro por segundo</translation>
    </message>
    <message>
        <source>foot pound-force per second</source>
        <translation>pé-libra por segundo</translation>
    </message>
    <message>
        <source>calorie per second</source>
        <translation>caloria por segundo</translation>
    </message>
    <message>
        <source>kilocalorie per second</source>
        <translation>quilocaloria por segundo</translation>
    </message>
    <message>
        <source>British thermal unit (International Table) per second</source>
        <translation>unidade térmica britânica (tabela internacional) por segundo</translation>
    </message>
    <message>
        <source>British thermal unit (International Table) per hour</source>
        <translation>unidade térmica britânica (tabela internacional) por hora</translation>
    </message>
    <message>
        <source>million British thermal unit (International Table) per hour</source>
        <translation>milhão de unidades térmicas britânicas (tabela internacional) por hora</translation>
    </message>
    <message>
        <source>thousand British thermal unit (International Table) per hour</source>
        <translation>milhar de unidades térmicas britânicas (tabela internacional) por hora</translation>
    </message>
    <message>
        <source>ton of refrigeration</source>
        <translation>tonelada de refrigeração</translation>
    </message>
    <message>
        <source>watt per cubic meter</source>
        <translation>watt por metro cúbico</translation>
    </message>
    <message>
        <source>watt per cubic foot</source>
        <translation>watt por pé cúbico</translation>
    </message>
    <message>
        <source>British thermal unit per hour cubic foot</source>
        <translation>unidade térmica britânica por hora por pé cúbico</translation>
    </message>
    <message>
        <source>watt per kilogram</source>
        <translation>watt por quilograma</translation>
    </message>
    <message>
        <source>watt per square meter</source>
        <translation>watt por metro quadrado</translation>
    </message>
    <message>
        <source>kilowatt per square meter</source>
        <translation>quilowatt por metro quadrado</translation>
    </message>
    <message>
        <source>kilowatt per square foot</source>
        <translation>quilowatt por pé quadrado</translation>
    </message>
    <message>
        <source>watt per square foot</source>
        <translation>watt por pé quadrado</translation>
    </message>
    <message>
        <source>British thermal unit per hour square foot</source>
        <translation>unidade térmica britânica por hora por pé quadrado</translation>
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
        <translation>polegada de mercúrio</translation>
    </message>
    <message>
        <source>inch of water</source>
        <translation>polegada de água</translation>
    </message>
    <message>
        <source>kilobar</source>
        <translation>quilobar</translation>
    </message>
    <message>
        <source>kilogram per square centimeter</source>
        <translation>quilograma por centímetro quadrado</translation>
    </message>
    <message>
        <source>kilopascal</source>
        <translation>quilopascal</translation>
    </message>
    <message>
        <source>kilopound per square inch</source>
        <translation>quilolibra de força por polegada quadrada</translation>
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
        <translation>milímetro de mercúrio</translation>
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
        <translation>libra por polegada quadrada (absoluta)</translation>
    </message>
    <message>
        <source>pound per square inch (gauge)</source>
        <translation>libra por polegada quadrada (manométrica)</translation>
    </message>
    <message>
        <source>pound per square foot</source>
        <translation>libra por pé quadrado</translation>
    </message>
    <message>
        <source>pound per square inch</source>
        <translation>libra por polegada quadrada</translation>
    </message>
    <message>
        <source>atmosphere (standard)</source>
        <translation>atmosfera (padrão)</translation>
    </message>
    <message>
        <source>atmosphere (metric)</source>
        <translation>atmosfera (métrico)</translation>
    </message>
    <message>
        <source>torr</source>
        <translation>torr</translation>
    </message>
    <message>
        <source>newton per square millimeter</source>
        <translation>newton por milímetro quadrado</translation>
    </message>
    <message>
        <source>newton per square meter</source>
        <translation>newton por metro quadrado</translation>
    </message>
    <message>
        <source>decanewton per square millimeter</source>
        <translation>decanewton por milímetro quadrado</translation>
    </message>
    <message>
        <source>decanewton per square meter</source>
        <translation>decanewton por metro quadrado</translation>
    </message>
    <message>
        <source>kilonewton per square meter</source>
        <translation>quilonewton por metro quadrado</translation>
    </message>
    <message>
        <source>meganewton per square meter</source>
        <translation>meganewton por metro quadrado</translation>
    </message>
    <message>
        <source>kilopound per square foot</source>
        <translation>quilolibra de força por pé quadrado</translation>
    </message>
    <message>
        <source>kilogram force per square millimeter</source>
        <translation>quilograma-força por milímetro quadrado</translation>
    </message>
    <message>
        <source>kilogram force per square centimeter</source>
        <translation>quilograma-força por centímetro quadrado</translation>
    </message>
    <message>
        <source>kilogram force per square meter</source>
        <translation>quilograma-força por metro quadrado</translation>
    </message>
    <message>
        <source>ton force per square centimeter</source>
        <translation>tonelada-força por centímetro quadrado</translation>
    </message>
    <message>
        <source>ton force per square meter</source>
        <translation>tonelada-força por metro quadrado</translation>
    </message>
    <message>
        <source>ton force per square foot</source>
        <translation>tonelada-força por pé quadrado</translation>
    </message>
    <message>
        <source>pound force per square inch</source>
        <translation>libra de força por polegada quadrada</translation>
    </message>
    <message>
        <source>foot of water</source>
        <translation>pé de água</translation>
    </message>
    <message>
        <source>kip per square inch</source>
        <translation>kip por polegada quadrada</translation>
    </message>
    <message>
        <source>kip per square foot</source>
        <translation>kip por pé quadrado</translation>
    </message>
    <message>
        <source>pound force per square foot</source>
        <translation>libra de força por pé quadrado</translation>
    </message>
    <message>
        <source>gigapascal</source>
        <translation>gigapascal</translation>
    </message>
    <message>
        <source>dyne per square centimeter</source>
        <translation>dina por centímetro quadrado</translation>
    </message>
    <message>
        <source>newton per square micrometer</source>
        <translation>newton por micrômetro quadrado</translation>
    </message>
    <message>
        <source>meter per newton</source>
        <translation>metro por newton</translation>
    </message>
    <message>
        <source>meter per kilonewton</source>
        <translation>metro por quilonewton</translation>
    </message>
    <message>
        <source>foot per kip</source>
        <translation>pé por kip</translation>
    </message>
    <message>
        <source>square meter per newton</source>
        <translation>metro quadrado por newton</translation>
    </message>
    <message>
        <source>square meter per kilonewton</source>
        <translation>metro quadrado por quilonewton</translation>
    </message>
    <message>
        <source>square foot per kip</source>
        <translation>pé quadrado por kip</translation>
    </message>
    <message>
        <source>cubic meter per newton</source>
        <translation>metro cúbico por newton</translation>
    </message>
    <message>
        <source>cubic meter per kilonewton</source>
        <translation>metro cúbico por quilonewton</translation>
    </message>
    <message>
        <source>cubic foot per kip</source>
        <translation>pé cúbico por kip</translation>
    </message>
    <message>
        <source>newton-meter per meter</source>
        <translation>newton-metro por metro</translation>
    </message>
    <message>
        <source>decanewton-meter per meter</source>
        <translation>decanewton-metro por metro</translation>
    </message>
    <message>
        <source>kilonewton-meter per meter</source>
        <translation>quilonewton-metro por metro</translation>
    </message>
    <message>
        <source>meganewton-meter per meter</source>
        <translation>meganewton-metro por metro</translation>
    </message>
    <message>
        <source>kip-foot per foot</source>
        <translation>kip-pé por pé</translation>
    </message>
    <message>
        <source>kilogram force-meter per meter</source>
        <translation>quilograma-força-metro por metro</translation>
    </message>
    <message>
        <source>ton force-meter per meter</source>
        <translation>tonelada-força-metro por metro</translation>
    </message>
    <message>
        <source>pound-force foot per foot</source>
        <translation>pé-libra por pé</translation>
    </message>
    <message>
        <source>ohm</source>
        <translation>ohm</translation>
    </message>
    <message>
        <source>kilohm</source>
        <translation>quiloohm</translation>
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
        <translation>miliohm</translation>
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
        <translation>polegada por segundo</translation>
    </message>
    <message>
        <source>foot per second</source>
        <translation>pé por segundo</translation>
    </message>
    <message>
        <source>inch per minute</source>
        <translation>polegada por minuto</translation>
    </message>
    <message>
        <source>foot per minute</source>
        <translation>pé por minuto</translation>
    </message>
    <message>
        <source>kilometer per hour</source>
        <translation>quilômetro por hora</translation>
    </message>
    <message>
        <source>mile per hour</source>
        <translation>milha por hora</translation>
    </message>
    <message>
        <source>centimeter per minute</source>
        <translation>centímetro por minuto</translation>
    </message>
    <message>
        <source>foot per hour</source>
        <translation>pé por hora</translation>
    </message>
    <message>
        <source>inch per hour</source>
        <translation>polegada por hora</translation>
    </message>
    <message>
        <source>kilometer per minute</source>
        <translation>quilômetro por minuto</translation>
    </message>
    <message>
        <source>kilometer per second</source>
        <translation>quilômetro por segundo</translation>
    </message>
    <message>
        <source>knot</source>
        <translation>nó</translation>
    </message>
    <message>
        <source>knot (UK)</source>
        <translation>nó (Reino Unido)</translation>
    </message>
    <message>
        <source>meter per hour</source>
        <translation>metro por hora</translation>
    </message>
    <message>
        <source>mile per minute</source>
        <translation>milha por minuto</translation>
    </message>
    <message>
        <source>mile per second</source>
        <translation>milha por segundo</translation>
    </message>
    <message>
        <source>survey mile per hour</source>
        <translation>milha de agrimensor por hora</translation>
    </message>
    <message>
        <source>survey foot per second</source>
        <translation>pé de agrimensor por segundo</translation>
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
        <translation>zetabyte</translation>
    </message>
    <message>
        <source>zebibyte</source>
        <translation>zebibyte</translation>
    </message>
    <message>
        <source>yottabyte</source>
        <translation>iotabyte</translation>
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
        <translation>grau Celsius</translation>
    </message>
    <message>
        <source>degree Fahrenheit</source>
        <translation>grau Fahrenheit</translation>
    </message>
    <message>
        <source>degree Rankine</source>
        <translation>grau Rankine</translation>
    </message>
    <message>
        <source>celsius per minute</source>
        <translation>grau Celsius por minuto</translation>
    </message>
    <message>
        <source>fahrenheit per minute</source>
        <translation>grau Fahrenheit por minuto</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>yottasecond</source>
        <translation>iotasegundo</translation>
    </message>
    <message>
        <source>zettasecond</source>
        <translation>zetasegundo</translation>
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
        <translation>quilosegundo</translation>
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
        <translation>milissegundo</translation>
    </message>
    <message>
        <source>microsecond</source>
        <translation>microssegundo</translation>
    </message>
    <message>
        <source>nanosecond</source>
        <translation>nanossegundo</translation>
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
        <translation>atosegundo</translation>
    </message>
    <message>
        <source>zeptosecond</source>
        <translation>zeptosegundo</translation>
    </message>
    <message>
        <source>yoctosecond</source>
        <translation>ioctosegundo</translation>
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
        <translation>dia</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semana</translation>
    </message>
    <message>
        <source>fortnight</source>
        <translation>quinzena</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mês</translation>
    </message>
    <message>
        <source>month (hollow)</source>
        <translation>mês (vazio)</translation>
    </message>
    <message>
        <source>month (full)</source>
        <translation>mês (cheio)</translation>
    </message>
    <message>
        <source>year</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>year (Gregorian)</source>
        <translation>ano (gregoriano)</translation>
    </message>
    <message>
        <source>year (Julian)</source>
        <translation>ano (juliano)</translation>
    </message>
    <message>
        <source>sidereal year</source>
        <translation>ano sideral</translation>
    </message>
    <message>
        <source>tropical year</source>
        <translation>ano trópico</translation>
    </message>
    <message>
        <source>annum</source>
        <translation>ano (annum)</translation>
    </message>
    <message>
        <source>decade</source>
        <translation>década</translation>
    </message>
    <message>
        <source>century</source>
        <translation>século</translation>
    </message>
    <message>
        <source>century (Julian)</source>
        <translation>século (juliano)</translation>
    </message>
    <message>
        <source>millenium</source>
        <translation>milênio</translation>
    </message>
    <message>
        <source>millenium (Gregorian)</source>
        <translation>milênio (gregoriano)</translation>
    </message>
    <message>
        <source>millenium (Julian)</source>
        <translation>milênio (juliano)</translation>
    </message>
    <message>
        <source>newton meter (torque)</source>
        <translation>newton-metro (torque)</translation>
    </message>
    <message>
        <source>newton centimeter (torque)</source>
        <translation>newton-centímetro (torque)</translation>
    </message>
    <message>
        <source>newton decameter (torque)</source>
        <translation>newton-decametro (torque)</translation>
    </message>
    <message>
        <source>foot pound (torque)</source>
        <translation>pé-libra (torque)</translation>
    </message>
    <message>
        <source>inch pound (torque)</source>
        <translation>polegada-libra (torque)</translation>
    </message>
    <message>
        <source>meter kilogram (torque)</source>
        <translation>metro-quilograma (torque)</translation>
    </message>
    <message>
        <source>centimeter kilogram (torque)</source>
        <translation>centímetro-quilograma (torque)</translation>
    </message>
    <message>
        <source>inch ounce (torque)</source>
        <translation>polegada-onça (torque)</translation>
    </message>
    <message>
        <source>gram centimeter (torque)</source>
        <translation>grama-centímetro (torque)</translation>
    </message>
    <message>
        <source>decanewton meter (torque)</source>
        <translation>decanewton-metro (torque)</translation>
    </message>
    <message>
        <source>kilonewton meter (torque)</source>
        <translation>quilonewton-metro (torque)</translation>
    </message>
    <message>
        <source>meganewton meter (torque)</source>
        <translation>meganewton-metro (torque)</translation>
    </message>
    <message>
        <source>kip foot (torque)</source>
        <translation>kip-pé (torque)</translation>
    </message>
    <message>
        <source>kilogram force meter (torque)</source>
        <translation>quilograma-força-metro (torque)</translation>
    </message>
    <message>
        <source>ton force meter (torque)</source>
        <translation>tonelada-força-metro (torque)</translation>
    </message>
    <message>
        <source>pound force foot (torque)</source>
        <translation>libra de força-pé (torque)</translation>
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
        <translation>libra-massa por pé por segundo</translation>
    </message>
    <message>
        <source>pound mass per foot hour</source>
        <translation>libra-massa por pé por hora</translation>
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
        <translation>metro por segundo ao quadrado</translation>
    </message>
    <message>
        <source>foot per second squared</source>
        <translation>pé por segundo ao quadrado</translation>
    </message>
    <message>
        <source>survey foot per second squared</source>
        <translation>pé de agrimensor por segundo ao quadrado</translation>
    </message>
    <message>
        <source>volt</source>
        <translation>volt</translation>
    </message>
    <message>
        <source>kilovolt</source>
        <translation>quilovolt</translation>
    </message>
    <message>
        <source>microvolt</source>
        <translation>microvolt</translation>
    </message>
    <message>
        <source>millivolt</source>
        <translation>milivolt</translation>
    </message>
    <message>
        <source>volt (electrical potential)</source>
        <translation>volt (potencial elétrico)</translation>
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
        <translation>lúmen por esterradiano</translation>
    </message>
    <message>
        <source>candlepower</source>
        <translation>vela (candlepower)</translation>
    </message>
    <message>
        <source>Lux (Illuminance)</source>
        <translation>lux (iluminância)</translation>
    </message>
    <message>
        <source>footcandle</source>
        <translation>pé-vela</translation>
    </message>
    <message>
        <source>lumen second</source>
        <translation>lúmen-segundo</translation>
    </message>
    <message>
        <source>talbots</source>
        <translation>talbot</translation>
    </message>
    <message>
        <source>luminous power</source>
        <translation>potência luminosa</translation>
    </message>
    <message>
        <source>lumen</source>
        <translation>lúmen</translation>
    </message>
    <message>
        <source>candela per square meter</source>
        <translation>candela por metro quadrado</translation>
    </message>
    <message>
        <source>foot lambert</source>
        <translation>pé-lambert</translation>
    </message>
    <message>
        <source>candela per square foot</source>
        <translation>candela por pé quadrado</translation>
    </message>
    <message>
        <source>lux (emittance)</source>
        <translation>lux (emitância)</translation>
    </message>
    <message>
        <source>lumen per watt</source>
        <translation>lúmen por watt</translation>
    </message>
    <message>
        <source>pascal per meter</source>
        <translation>pascal por metro</translation>
    </message>
    <message>
        <source>inch of water per 100foot</source>
        <translation>polegada de água por 100 pés</translation>
    </message>
    <message>
        <source>foot of water per 100foot</source>
        <translation>pé de água por 100 pés</translation>
    </message>
    <message>
        <source>inch of mercury per 100foot</source>
        <translation>polegada de mercúrio por 100 pés</translation>
    </message>
    <message>
        <source>millimeter of mercury per 100foot</source>
        <translation>milímetro de mercúrio por 100 pés</translation>
    </message>
    <message>
        <source>newton meter per degree</source>
        <translation>newton-metro por grau</translation>
    </message>
    <message>
        <source>kip foot per degree</source>
        <translation>kip-pé por grau</translation>
    </message>
    <message>
        <source>kilonewton meter per degree</source>
        <translation>quilonewton-metro por grau</translation>
    </message>
    <message>
        <source>newton meter per degree per meter</source>
        <translation>newton-metro por grau por metro</translation>
    </message>
    <message>
        <source>kip foot per degree per foot</source>
        <translation>kip-pé por grau por pé</translation>
    </message>
    <message>
        <source>kilonewton meter per degree per meter</source>
        <translation>quilonewton-metro por grau por metro</translation>
    </message>
    <message>
        <source>watt per square meter kelvin</source>
        <translation>watt por metro quadrado por kelvin</translation>
    </message>
    <message>
        <source>british thermal unit per hour square foot fahrenheit</source>
        <translation>unidade térmica britânica por hora por pé quadrado por grau Fahrenheit</translation>
    </message>
    <message>
        <source>cubic meter per second square meter</source>
        <translation>metro cúbico por segundo por metro quadrado</translation>
    </message>
    <message>
        <source>cubic foot per minute square foot</source>
        <translation>pé cúbico por minuto por pé quadrado</translation>
    </message>
    <message>
        <source>liter per second square meter</source>
        <translation>litro por segundo por metro quadrado</translation>
    </message>
    <message>
        <source>cubic meter per second cubic meter</source>
        <translation>metro cúbico por segundo por metro cúbico</translation>
    </message>
    <message>
        <source>cubic foot per minute cubic foot</source>
        <translation>pé cúbico por minuto por pé cúbico</translation>
    </message>
    <message>
        <source>liter per second cubic meter</source>
        <translation>litro por segundo por metro cúbico</translation>
    </message>
    <message>
        <source>cubic meter per second watt</source>
        <translation>metro cúbico por segundo por watt</translation>
    </message>
    <message>
        <source>cubic foot per minute ton of refrigeration</source>
        <translation>pé cúbico por minuto por tonelada de refrigeração</translation>
    </message>
    <message>
        <source>liter per second kilowatt</source>
        <translation>litro por segundo por quilowatt</translation>
    </message>
    <message>
        <source>square meter per watt</source>
        <translation>metro quadrado por watt</translation>
    </message>
    <message>
        <source>square foot per ton of refrigeration</source>
        <translation>pé quadrado por tonelada de refrigeração</translation>
    </message>
    <message>
        <source>square meter per kilowatt</source>
        <translation>metro quadrado por quilowatt</translation>
    </message>
    <message>
        <source>square foot per thousand british thermal unit per hour</source>
        <translation>pé quadrado por milhar de unidades térmicas britânicas por hora</translation>
    </message>
    <message>
        <source>square second per meter kilogram</source>
        <translation>segundo ao quadrado por metro por quilograma</translation>
    </message>
    <message>
        <source>inverse kilonewton</source>
        <translation>inverso de quilonewton</translation>
    </message>
    <message>
        <source>inverse kip</source>
        <translation>inverso de kip</translation>
    </message>
    <message>
        <source>inverse fahrenheit</source>
        <translation>inverso de grau Fahrenheit</translation>
    </message>
    <message>
        <source>inverse celsius</source>
        <translation>inverso de grau Celsius</translation>
    </message>
    <message>
        <source>micrometer per meter celsius</source>
        <translation>micrômetro por metro por grau Celsius</translation>
    </message>
    <message>
        <source>microinch per inch fahrenheit</source>
        <translation>micropolegada por polegada por grau Fahrenheit</translation>
    </message>
    <message>
        <source>oersted</source>
        <translation>oersted</translation>
    </message>
    <message>
        <source>Ampere per meter</source>
        <translation>ampere por metro</translation>
    </message>
    <message>
        <source>watt per meter kelvin</source>
        <translation>watt por metro por kelvin</translation>
    </message>
    <message>
        <source>watt per meter celsius</source>
        <translation>watt por metro por grau Celsius</translation>
    </message>
    <message>
        <source>newton per second celsius</source>
        <translation>newton por segundo por grau Celsius</translation>
    </message>
    <message>
        <source>dyne per second celsius</source>
        <translation>dina por segundo por grau Celsius</translation>
    </message>
    <message>
        <source>BTU inch per square foot hour fahrenheit</source>
        <translation>BTU-polegada por pé quadrado por hora por grau Fahrenheit</translation>
    </message>
    <message>
        <source>BTU per inch second fahrenheit</source>
        <translation>BTU por polegada por segundo por grau Fahrenheit</translation>
    </message>
    <message>
        <source>BTU per foot second fahrenheit</source>
        <translation>BTU por pé por segundo por grau Fahrenheit</translation>
    </message>
    <message>
        <source>BTU per foot hour fahrenheit</source>
        <translation>BTU por pé por hora por grau Fahrenheit</translation>
    </message>
    <message>
        <source>joule per gram celsius</source>
        <translation>joule por grama por grau Celsius</translation>
    </message>
    <message>
        <source>joule per kilogram celsius</source>
        <translation>joule por quilograma por grau Celsius</translation>
    </message>
    <message>
        <source>square millimeter per square second celsius</source>
        <translation>milímetro quadrado por segundo ao quadrado por grau Celsius</translation>
    </message>
    <message>
        <source>erg per gram celsius</source>
        <translation>erg por grama por grau Celsius</translation>
    </message>
    <message>
        <source>square micrometer per square second celsius</source>
        <translation>micrômetro quadrado por segundo ao quadrado por grau Celsius</translation>
    </message>
    <message>
        <source>BTU per pound fahrenheit</source>
        <translation>BTU por libra por grau Fahrenheit</translation>
    </message>
    <message>
        <source>nanogram per pascal second square meter</source>
        <translation>nanograma por pascal por segundo por metro quadrado</translation>
    </message>
    <message>
        <source>grain per square foot hour inches mercury</source>
        <translation>grão por pé quadrado por hora por polegada de mercúrio</translation>
    </message>
    <message>
        <source>ohm meter</source>
        <translation>ohm-metro</translation>
    </message>
    <message>
        <source>joule per gram</source>
        <translation>joule por grama</translation>
    </message>
    <message>
        <source>joule per kilogram</source>
        <translation>joule por quilograma</translation>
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
        <translation>Ponto fixo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>general</source>
        <translation>geral</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Fraction</source>
        <translation>Fração</translation>
    </message>
</context>
</TS>
