<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ClosedAlarms</name>
    <message>
        <source>Alarms &amp;when closed</source>
        <translation>Alarme bei &amp;geschlossenem Programm</translation>
    </message>
    <message>
        <source>&quot;Alarms when closed&quot; is off.</source>
        <translation>„Alarme bei geschlossenem Programm“ ist aus.</translation>
    </message>
    <message>
        <source>The timer &quot;%1&quot; that was to start ORVANT could not be removed:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
If it starts ORVANT once more, ORVANT only comes forward.</source>
        <translation>Der Zeitgeber „%1“, der ORVANT starten sollte, konnte nicht entfernt werden:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Startet er ORVANT noch einmal, kommt ORVANT nur nach vorn.</translation>
    </message>
    <message>
        <source>The next alarm could not be handed to the desktop: the file &quot;%1&quot; cannot be read.</source>
        <translation>Der nächste Alarm konnte nicht an den Desktop übergeben werden: Die Datei „%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The alarm &quot;%1&quot; could not be handed to the desktop:<byte value="xd"/>
%2</source>
        <translation>Der Alarm „%1“ konnte nicht an den Desktop übergeben werden:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>ComputerZoneCheck</name>
    <message>
        <source>ORVANT Local Zone</source>
        <translation>ORVANT Ortszeitzone</translation>
    </message>
    <message>
        <source>The computer is set to the time zone %1, at %2 now; the local row %3 is at %4.<byte value="xd"/>
<byte value="xd"/>
Every time ORVANT shows is right either way.<byte value="xd"/>
<byte value="xd"/>
Make %5 the local row ?</source>
        <translation>Der Computer ist auf die Zeitzone %1 eingestellt, jetzt %2; die Ortszeile %3 steht auf %4.<byte value="xd"/>
<byte value="xd"/>
Jede Zeit, die ORVANT zeigt, stimmt so oder so.<byte value="xd"/>
<byte value="xd"/>
%5 zur Ortszeile machen?</translation>
    </message>
    <message>
        <source>The computer&apos;s clock is set to %1; the local row %2 is at %3.<byte value="xd"/>
<byte value="xd"/>
Every time ORVANT shows is right either way; the local row is chosen in the Local menu.</source>
        <translation>Die Uhr des Computers ist auf %1 eingestellt; die Ortszeile %2 steht auf %3.<byte value="xd"/>
<byte value="xd"/>
Jede Zeit, die ORVANT zeigt, stimmt so oder so; die Ortszeile wird im Menü „Ortszeit“ gewählt.</translation>
    </message>
</context>
<context>
    <name>DesktopScheduler</name>
    <message>
        <source>%1 did not finish</source>
        <translation>%1 wurde nicht fertig</translation>
    </message>
    <message>
        <source>%1 stopped unexpectedly</source>
        <translation>%1 brach unerwartet ab</translation>
    </message>
    <message>
        <source>%1 ended with status %2</source>
        <translation>%1 endete mit dem Status %2</translation>
    </message>
    <message>
        <source>%1 is not installed</source>
        <translation>%1 ist nicht installiert</translation>
    </message>
    <message>
        <source>no user systemd is running</source>
        <translation>kein systemd des Benutzers läuft</translation>
    </message>
</context>
<context>
    <name>LocationMenu</name>
    <message>
        <source>&amp;Location Setup...</source>
        <translation>&amp;Ort einrichten...</translation>
    </message>
    <message>
        <source>&amp;Alarms...</source>
        <translation>&amp;Alarme...</translation>
    </message>
</context>
<context>
    <name>LoginStart</name>
    <message>
        <source>The folder &quot;%1&quot; cannot be made.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>A start at login cannot be written for the data folder &quot;%1&quot;: its name holds a line break or a control character.</source>
        <translation>Ein Start bei der Anmeldung kann für den Datenordner „%1“ nicht geschrieben werden: Sein Name enthält einen Zeilenumbruch oder ein Steuerzeichen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be removed:<byte value="xd"/>
%2</source>
        <translation>Die Datei „%1“ konnte nicht entfernt werden:<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>SummerTimeWatch</name>
    <message>
        <source>Daylight Savings Time has changed<byte value="xd"/>
<byte value="xd"/>
Please close all editing windows</source>
        <translation>Die Sommerzeit hat sich geändert<byte value="xd"/>
<byte value="xd"/>
Bitte schließen Sie alle Bearbeitungsfenster</translation>
    </message>
    <message>
        <source>DST Check</source>
        <translation>Sommerzeitprüfung</translation>
    </message>
</context>
<context>
    <name>UserProgram</name>
    <message>
        <source>The command line is empty.</source>
        <translation>Die Befehlszeile ist leer.</translation>
    </message>
</context>
<context>
    <name>orvant::HelpWindow</name>
    <message>
        <source>ORVANT Help</source>
        <translation>ORVANT Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vor</translation>
    </message>
    <message>
        <source>ORVANT Help - %1</source>
        <translation>ORVANT Hilfe - %1</translation>
    </message>
</context>
</TS>
