<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<!-- The messages of nvunits in this locale. A locale's messages are this one file:
     add nvunits_<locale>.ts beside it and the build compiles and installs it. -->
<context>
    <name>nvunits</name>
    <message>
        <source>cannot read "%1": unknown word "%2"</source>
        <translation>impossible de lire « %1 » : mot inconnu « %2 »</translation>
    </message>
    <message>
        <source>"%1" is not %2</source>
        <translation>« %1 » n’est pas du type %2</translation>
    </message>
    <message>
        <source>"%1" is %2, not %3</source>
        <translation>« %1 » est du type %2, et non du type %3</translation>
    </message>
    <message>
        <source>cannot read "%1": malformed number "%2"</source>
        <translation>impossible de lire « %1 » : nombre mal formé « %2 »</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" lacks what it joins</source>
        <translation>impossible de lire « %1 » : il manque un opérande à « %2 »</translation>
    </message>
    <message>
        <source>cannot read "%1": "%2" has no partner</source>
        <translation>impossible de lire « %1 » : « %2 » n’a pas de pendant</translation>
    </message>
    <message>
        <source>cannot read "%1": it ends before it is whole</source>
        <translation>impossible de lire « %1 » : le texte s’arrête avant d’être complet</translation>
    </message>
    <message>
        <source>cannot read "%1": there is nothing to read</source>
        <translation>impossible de lire « %1 » : il n’y a rien à lire</translation>
    </message>
    <message>
        <source>cannot read "%1" as %2</source>
        <translation>impossible de lire « %1 » comme une valeur du type %2</translation>
    </message>
    <message>
        <source>the decimal and group separators must differ (both are "%1")</source>
        <translation>les séparateurs décimal et de milliers doivent différer (les deux sont « %1 »)</translation>
    </message>
</context>
</TS>
