<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>impossibile leggere «%1»: parola sconosciuta «%2»</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>«%1» non è del tipo %2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>«%1» è del tipo %2, non del tipo %3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>impossibile leggere «%1»: numero malformato «%2»</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>impossibile leggere «%1»: a «%2» manca un operando</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>impossibile leggere «%1»: «%2» non ha la sua controparte</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>impossibile leggere «%1»: il testo finisce prima di essere completo</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>impossibile leggere «%1»: non c’è nulla da leggere</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>impossibile leggere «%1» come valore del tipo %2</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>i separatori decimale e delle migliaia devono essere diversi (entrambi sono «%1»)</translation>
    </message>
</context>
</TS>
