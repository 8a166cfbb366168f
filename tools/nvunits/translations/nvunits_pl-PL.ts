<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>nie można odczytać „%1”: nieznane słowo „%2”</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>„%1” nie jest typu %2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>„%1” jest typu %2, a nie typu %3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>nie można odczytać „%1”: błędny zapis liczby „%2”</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>nie można odczytać „%1”: brakuje operandu dla „%2”</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>nie można odczytać „%1”: „%2” nie ma pary</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>nie można odczytać „%1”: tekst urywa się przed końcem wyrażenia</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>nie można odczytać „%1”: nie ma nic do odczytania</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>nie można odczytać „%1” jako wartości typu %2</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>separator dziesiętny i separator tysięcy muszą się różnić (oba to „%1”)</translation>
    </message>
</context>
</TS>
