<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>no se puede leer «%1»: palabra desconocida «%2»</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>«%1» no es del tipo %2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>«%1» es del tipo %2, no del tipo %3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>no se puede leer «%1»: número mal formado «%2»</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>no se puede leer «%1»: a «%2» le falta un operando</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>no se puede leer «%1»: «%2» no tiene su pareja</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>no se puede leer «%1»: el texto termina antes de estar completo</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>no se puede leer «%1»: no hay nada que leer</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>no se puede leer «%1» como un valor del tipo %2</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>los separadores decimal y de miles deben ser distintos (ambos son «%1»)</translation>
    </message>
</context>
</TS>
