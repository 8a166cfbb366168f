<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>não é possível ler “%1”: palavra desconhecida “%2”</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>“%1” não é do tipo %2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>“%1” é do tipo %2, e não do tipo %3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>não é possível ler “%1”: número malformado “%2”</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>não é possível ler “%1”: falta um operando para “%2”</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>não é possível ler “%1”: “%2” não tem par correspondente</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>não é possível ler “%1”: o texto termina antes de estar completo</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>não é possível ler “%1”: não há nada para ler</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>não é possível ler “%1” como um valor do tipo %2</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>os separadores decimal e de milhar devem ser diferentes (ambos são “%1”)</translation>
    </message>
</context>
</TS>
