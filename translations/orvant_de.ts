<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AlarmNotice</name>
    <message>
        <source>  (due while the computer slept)</source>
        <translation>  (fällig, während der Computer schlief)</translation>
    </message>
    <message>
        <source>ORVANT - ALARM</source>
        <translation>ORVANT - ALARM</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Snooze %1 min</source>
        <translation>%1 Min. schlummern</translation>
    </message>
</context>
<context>
    <name>AlarmRepeat</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>jeden Tag</translation>
    </message>
    <message>
        <source>Mon-Fri</source>
        <translation>Mo-Fr</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>jede Woche</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>jeden Monat</translation>
    </message>
    <message>
        <source>month&apos;s last day</source>
        <translation>Monatsletzter</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>jedes Jahr</translation>
    </message>
</context>
<context>
    <name>AlarmSound</name>
    <message>
        <source>The sound file &quot;%1&quot; is gone: the alarm sound plays instead.</source>
        <translation>Die Tondatei „%1“ fehlt: Stattdessen erklingt der Alarmton.</translation>
    </message>
</context>
<context>
    <name>AlarmStorage</name>
    <message>
        <source>ORVANT.ALM Alarmsettings File not found or corrupted<byte value="xd"/>
<byte value="xd"/>
Create New File ?</source>
        <translation>ORVANT.ALM-Datei der Alarmeinstellungen nicht gefunden oder beschädigt<byte value="xd"/>
<byte value="xd"/>
Neue Datei anlegen ?</translation>
    </message>
    <message>
        <source>ORVANT Alarms</source>
        <translation>ORVANT Alarme</translation>
    </message>
    <message>
        <source>The alarms do not repeat, and ring with the &quot;Alarm Sound&quot; setting.</source>
        <translation>Die Alarme wiederholen sich nicht und klingeln mit der Einstellung „Alarmton“.</translation>
    </message>
</context>
<context>
    <name>Calendar</name>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
</context>
<context>
    <name>CityListFile</name>
    <message>
        <source>Data File ORVANT.DAT not found or corrupted !<byte value="xd"/>
<byte value="xd"/>
Create ORVANT.DAT ?</source>
        <translation>Datendatei ORVANT.DAT nicht gefunden oder beschädigt !<byte value="xd"/>
<byte value="xd"/>
ORVANT.DAT anlegen ?</translation>
    </message>
    <message>
        <source>The cities follow their summer-time rules.</source>
        <translation>Die Städte folgen ihren Sommerzeitregeln.</translation>
    </message>
</context>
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
    <name>FileMessages</name>
    <message>
        <source>The file &quot;%1&quot; is left as it was and not replaced in this run:<byte value="xd"/>
%2.</source>
        <translation>Die Datei „%1“ bleibt, wie sie war, und wird in diesem Lauf nicht ersetzt:<byte value="xd"/>
%2.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
The previous file is left as it was.</source>
        <translation>Die Datei „%1“ konnte nicht geschrieben werden:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Die bisherige Datei bleibt, wie sie war.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
&quot;%1&quot; cannot be read: %2</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
OK keeps the damaged file as &quot;%1&quot;.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
OK bewahrt die beschädigte Datei als „%1“ auf.</translation>
    </message>
    <message>
        <source> ORVANT.INI  File not found or corrupted !<byte value="xd"/>
<byte value="xd"/>
Start without settings ?</source>
        <translation> ORVANT.INI  Datei nicht gefunden oder beschädigt !<byte value="xd"/>
<byte value="xd"/>
Ohne Einstellungen starten ?</translation>
    </message>
    <message>
        <source>The rows and clocks follow their summer-time rules.</source>
        <translation>Die Zeilen und Uhren folgen ihren Sommerzeitregeln.</translation>
    </message>
    <message>
        <source>Config File ORVANT.CFG not found or corrupted !<byte value="xd"/>
<byte value="xd"/>
Start with default settings ?</source>
        <translation>Konfigurationsdatei ORVANT.CFG nicht gefunden oder beschädigt !<byte value="xd"/>
<byte value="xd"/>
Mit Standardeinstellungen starten ?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; cannot be read:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden:<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
%3</translation>
    </message>
    <message>
        <source>repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>Wochentage</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the file ends before item %1</source>
        <translation>die Datei endet vor Eintrag %1</translation>
    </message>
    <message>
        <source>item %1 is not a number: %2</source>
        <translation>Eintrag %1 ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>item %1 is not an offset to GMT: %2</source>
        <translation>Eintrag %1 ist kein Zeitunterschied zu GMT: %2</translation>
    </message>
    <message>
        <source>item %1 is not a date of the years 1 to 9999: %2</source>
        <translation>Eintrag %1 ist kein Datum der Jahre 1 bis 9999: %2</translation>
    </message>
    <message>
        <source>item %1 is out of the 16-bit range: %2</source>
        <translation>Eintrag %1 liegt außerhalb des 16-Bit-Bereichs: %2</translation>
    </message>
    <message>
        <source>a negative count</source>
        <translation>eine negative Anzahl</translation>
    </message>
    <message>
        <source>more lines than the count says</source>
        <translation>mehr Zeilen, als die Anzahl sagt</translation>
    </message>
    <message>
        <source>more than twenty lines</source>
        <translation>mehr als zwanzig Zeilen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no zone name</source>
        <translation>„%1“ ist kein Zonenname</translation>
    </message>
    <message>
        <source>a line for no alarm time</source>
        <translation>eine Zeile ohne Alarmzeit</translation>
    </message>
    <message>
        <source>%1 out of range: %2</source>
        <translation>%1 außerhalb des Bereichs: %2</translation>
    </message>
    <message>
        <source>the number of alarms is negative: %1</source>
        <translation>die Anzahl der Alarme ist negativ: %1</translation>
    </message>
    <message>
        <source>alarm %1 has no time after the start of the calendar</source>
        <translation>Alarm %1 hat keine Zeit nach dem Beginn des Kalenders</translation>
    </message>
    <message>
        <source>the file holds more than the %1 alarms it promises</source>
        <translation>die Datei enthält mehr als die %1 Alarme, die sie angibt</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>sie konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>it could not be kept as &quot;%1&quot; (%2)</source>
        <translation>sie konnte nicht als „%1“ aufbewahrt werden (%2)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than 64 MiB</source>
        <translation>größer als 64 MiB</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>there are %1 damaged copies already</source>
        <translation>es gibt schon %1 beschädigte Kopien</translation>
    </message>
</context>
<context>
    <name>LocalZone</name>
    <message>
        <source>Changing current Local Time Base<byte value="xd"/>
<byte value="xd"/>
Some Alarm Time settings maybe set to the past</source>
        <translation>Die Ortszeit wird gewechselt<byte value="xd"/>
<byte value="xd"/>
Einige Alarmzeiten liegen dann vielleicht in der Vergangenheit</translation>
    </message>
    <message>
        <source>ORVANT Change Local</source>
        <translation>ORVANT Ortszeit wechseln</translation>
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
    <message>
        <source>for  %1 1  hour</source>
        <translation>um  %1 1  Stunde</translation>
    </message>
    <message>
        <source>for  %1 %2  hours</source>
        <translation>um  %1 %2  Stunden</translation>
    </message>
</context>
<context>
    <name>UserProgram</name>
    <message>
        <source>The command line is empty.</source>
        <translation>Die Befehlszeile ist leer.</translation>
    </message>
    <message>
        <source>User Program</source>
        <translation>Benutzerprogramm</translation>
    </message>
    <message>
        <source>Setup for User Program (Calendar/Timer)
<byte value="xd"/>in Alarm Setup Window
<byte value="xd"/>
<byte value="xd"/>Type into Textbox :
<byte value="xd"/>
<byte value="xd"/>Path Programname.Extension Parameters
<byte value="xd"/>(words split as a shell does: &apos;a b&apos;, &quot;a b&quot;, a\ b;
<byte value="xd"/>no shell runs it, $ * ; | are plain)
<byte value="xd"/>
<byte value="xd"/>Current setting :</source>
        <translation>Benutzerprogramm (Kalender/Timer) einrichten
<byte value="xd"/>im Fenster „Alarm einrichten“
<byte value="xd"/>
<byte value="xd"/>In das Textfeld eingeben :
<byte value="xd"/>
<byte value="xd"/>Pfad Programmname.Erweiterung Parameter
<byte value="xd"/>(Wörter getrennt wie von einer Shell: &apos;a b&apos;, &quot;a b&quot;, a\ b;
<byte value="xd"/>keine Shell führt es aus, $ * ; | sind gewöhnliche Zeichen)
<byte value="xd"/>
<byte value="xd"/>Aktuelle Einstellung :</translation>
    </message>
    <message>
        <source>A quote is not closed, or the line ends in a lone backslash.</source>
        <translation>Ein Anführungszeichen ist nicht geschlossen, oder die Zeile endet mit einem einzelnen Backslash.</translation>
    </message>
    <message>
        <source>The user program could not be started:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Das Benutzerprogramm konnte nicht gestartet werden:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>No User Program enabled
<byte value="xd"/></source>
        <translation>Kein Benutzerprogramm eingeschaltet
<byte value="xd"/></translation>
    </message>
    <message>
        <source>Program not found
<byte value="xd"/>
<byte value="xd"/>User Program Disabled</source>
        <translation>Programm nicht gefunden
<byte value="xd"/>
<byte value="xd"/>Benutzerprogramm ausgeschaltet</translation>
    </message>
    <message>
        <source>Extension not found
<byte value="xd"/>
<byte value="xd"/>User Program Disabled</source>
        <translation>Erweiterung nicht gefunden
<byte value="xd"/>
<byte value="xd"/>Benutzerprogramm ausgeschaltet</translation>
    </message>
</context>
<context>
    <name>ZoneLabel</name>
    <message>
        <source>What the times of the selected city follow</source>
        <translation>Wonach sich die Zeiten der gewählten Stadt richten</translation>
    </message>
    <message>
        <source>Follows the zone %1</source>
        <translation>Folgt der Zone %1</translation>
    </message>
    <message>
        <source>Zone %1 not found: follows its summer-time rule</source>
        <translation>Zone %1 nicht gefunden: folgt ihrer Sommerzeitregel</translation>
    </message>
    <message>
        <source>Hand-made: follows its summer-time rule</source>
        <translation>Von Hand angelegt: folgt ihrer Sommerzeitregel</translation>
    </message>
</context>
<context>
    <name>orvant::AboutBox</name>
    <message>
        <source>ORVANT  Vers. %1  for Linux</source>
        <translation>ORVANT  Vers. %1  für Linux</translation>
    </message>
    <message>
        <source>Qt %1 (built with Qt %2)</source>
        <translation>Qt %1 (erstellt mit Qt %2)</translation>
    </message>
    <message>
        <source>ORVANT
a world clock with alarms
for the Linux desktop

Free software

To report a problem,
see the README that comes with ORVANT</source>
        <translation>ORVANT
eine Weltuhr mit Alarmen
für den Linux-Desktop

Freie Software

Um ein Problem zu melden,
lesen Sie die README von ORVANT</translation>
    </message>
    <message>
        <source>About   ORVANT</source>
        <translation>Über   ORVANT</translation>
    </message>
    <message>
        <source>ORVANT is free software.</source>
        <translation>ORVANT ist freie Software.</translation>
    </message>
    <message>
        <source>Presented by</source>
        <translation>Präsentiert von</translation>
    </message>
</context>
<context>
    <name>orvant::AlarmChoices</name>
    <message>
        <source>No repeat</source>
        <translation>Keine Wiederholung</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Monday to Friday</source>
        <translation>Montag bis Freitag</translation>
    </message>
    <message>
        <source>On chosen weekdays</source>
        <translation>An gewählten Wochentagen</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <source>Every month, the same day</source>
        <translation>Jeden Monat, am selben Tag</translation>
    </message>
    <message>
        <source>Every month, the last day</source>
        <translation>Jeden Monat, am letzten Tag</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message>
        <source>Repeat and Sound</source>
        <translation>Wiederholung und Ton</translation>
    </message>
    <message>
        <source>&amp;Repeat</source>
        <translation>&amp;Wiederholung</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>As &quot;Alarm Sound&quot; says</source>
        <translation>Wie unter „Alarmton“ eingestellt</translation>
    </message>
    <message>
        <source>three beeps</source>
        <translation>drei Pieptöne</translation>
    </message>
    <message>
        <source>Wave &amp;File...</source>
        <translation>Wave-&amp;Datei...</translation>
    </message>
    <message>
        <source>&amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>&amp;Hear</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>Alarm Sound File</source>
        <translation>Alarmton-Datei</translation>
    </message>
    <message>
        <source>Wave files (*.wav *.WAV)</source>
        <translation>Wave-Dateien (*.wav *.WAV)</translation>
    </message>
</context>
<context>
    <name>orvant::AlarmListDialog</name>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarm list page</source>
        <translation>Seite der Alarmliste</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>orvant::AlarmSetupDialog</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Alarm Setup</source>
        <translation>Alarm einrichten</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Alarm-Time</source>
        <translation>Alarmzeit</translation>
    </message>
    <message>
        <source>Alarm day</source>
        <translation>Alarmtag</translation>
    </message>
    <message>
        <source>Alarm month</source>
        <translation>Alarmmonat</translation>
    </message>
    <message>
        <source>Alarm year</source>
        <translation>Alarmjahr</translation>
    </message>
    <message>
        <source>Alarm hour</source>
        <translation>Alarmstunde</translation>
    </message>
    <message>
        <source>Alarm minute</source>
        <translation>Alarmminute</translation>
    </message>
    <message>
        <source> Local Alarm Time</source>
        <translation> Alarm in Ortszeit</translation>
    </message>
    <message>
        <source>Alarm-Message</source>
        <translation>Alarmnachricht</translation>
    </message>
    <message>
        <source>Alarm Message</source>
        <translation>Alarmnachricht</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Alarmnachricht</translation>
    </message>
    <message>
        <source>Delete Alarm</source>
        <translation>Alarm löschen</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Alarm stellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>no user program</source>
        <translation>kein Benutzerprogramm</translation>
    </message>
    <message>
        <source>No City selected</source>
        <translation>Keine Stadt gewählt</translation>
    </message>
    <message>
        <source>No weekday chosen</source>
        <translation>Kein Wochentag gewählt</translation>
    </message>
    <message>
        <source>Alarm Date and Time has passed !</source>
        <translation>Datum und Zeit des Alarms sind vorbei !</translation>
    </message>
    <message>
        <source>ORVANT ALARM SETUP</source>
        <translation>ORVANT ALARM EINRICHTEN</translation>
    </message>
</context>
<context>
    <name>orvant::AlarmWindow</name>
    <message>
        <source>ORVANT - ALARM</source>
        <translation>ORVANT - ALARM</translation>
    </message>
    <message>
        <source>Alarm Time :</source>
        <translation>Alarmzeit :</translation>
    </message>
    <message>
        <source>Time now  :</source>
        <translation>Zeit jetzt  :</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Alarmnachricht</translation>
    </message>
    <message>
        <source>Stop Sound</source>
        <translation>Ton aus</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Stop Beeps</source>
        <translation>Piepen aus</translation>
    </message>
</context>
<context>
    <name>orvant::AllAlarmsDialog</name>
    <message>
        <source>All Alarms</source>
        <translation>Alle Alarme</translation>
    </message>
    <message>
        <source>Alarms in the order they ring</source>
        <translation>Alarme in der Reihenfolge, in der sie klingeln</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Time there</source>
        <translation>Zeit dort</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>orvant::CityListEditor</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>First Sunday</source>
        <translation>1. Sonntag</translation>
    </message>
    <message>
        <source>2nd Sunday</source>
        <translation>2. Sonntag</translation>
    </message>
    <message>
        <source>3rd Sunday</source>
        <translation>3. Sonntag</translation>
    </message>
    <message>
        <source>4th Sunday</source>
        <translation>4. Sonntag</translation>
    </message>
    <message>
        <source>Last Sunday</source>
        <translation>Letzter Sonntag</translation>
    </message>
    <message>
        <source>Feb.</source>
        <translation>Feb.</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Sept.</source>
        <translation>Sept.</translation>
    </message>
    <message>
        <source>Oct.</source>
        <translation>Okt.</translation>
    </message>
    <message>
        <source>City / Country List Editor</source>
        <translation>Städteliste bearbeiten</translation>
    </message>
    <message>
        <source>rule approximate; times follow the zone</source>
        <translation>Regel ungefähr; Zeiten folgen der Zone</translation>
    </message>
    <message>
        <source>summer time dates approximate</source>
        <translation>Sommerzeitdaten ungefähr</translation>
    </message>
    <message>
        <source>1. Enter / Select Location : </source>
        <translation>1. Ort eingeben / auswählen : </translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>From Zone Database...</source>
        <translation>Aus Zonendatenbank...</translation>
    </message>
    <message>
        <source>2. Select  Time Difference              from  Greenwich Mean Time</source>
        <translation>2. Zeitunterschied wählen              von  Greenwich Mean Time</translation>
    </message>
    <message>
        <source>to</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>Time Difference :</source>
        <translation>Zeitunterschied :</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Time difference to GMT, hours</source>
        <translation>Zeitunterschied zu GMT, Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Time difference to GMT, minutes</source>
        <translation>Zeitunterschied zu GMT, Minuten</translation>
    </message>
    <message>
        <source>3. Daylight Savings Time Setup </source>
        <translation>3. Sommerzeit einrichten </translation>
    </message>
    <message>
        <source> none</source>
        <translation> keine</translation>
    </message>
    <message>
        <source>Europ-Standard</source>
        <translation>Europa-Standard</translation>
    </message>
    <message>
        <source>US-Standard</source>
        <translation>US-Standard</translation>
    </message>
    <message>
        <source>Special Dates</source>
        <translation>Besondere Daten</translation>
    </message>
    <message>
        <source>UK-Standard</source>
        <translation>UK-Standard</translation>
    </message>
    <message>
        <source>Special Weekends / Months</source>
        <translation>Besondere Wochenenden / Monate</translation>
    </message>
    <message>
        <source>Add new entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Change entry</source>
        <translation>Eintrag ändern</translation>
    </message>
    <message>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Summer Time starts on</source>
        <translation>Sommerzeit beginnt am</translation>
    </message>
    <message>
        <source>Summer time starts, month</source>
        <translation>Sommerzeit beginnt, Monat</translation>
    </message>
    <message>
        <source>Summer time starts, day</source>
        <translation>Sommerzeit beginnt, Tag</translation>
    </message>
    <message>
        <source>Summer time starts, Sunday of the month</source>
        <translation>Sommerzeit beginnt, Sonntag des Monats</translation>
    </message>
    <message>
        <source>Summer time starts, month of the Sunday</source>
        <translation>Sommerzeit beginnt, Monat des Sonntags</translation>
    </message>
    <message>
        <source>Summer Time ends on</source>
        <translation>Sommerzeit endet am</translation>
    </message>
    <message>
        <source>Summer time ends, month</source>
        <translation>Sommerzeit endet, Monat</translation>
    </message>
    <message>
        <source>Summer time ends, day</source>
        <translation>Sommerzeit endet, Tag</translation>
    </message>
    <message>
        <source>Summer time ends, Sunday of the month</source>
        <translation>Sommerzeit endet, Sonntag des Monats</translation>
    </message>
    <message>
        <source>Summer time ends, month of the Sunday</source>
        <translation>Sommerzeit endet, Monat des Sonntags</translation>
    </message>
    <message>
        <source>Summer Time Diff. from city to GMT</source>
        <translation>Sommerzeit-Diff. der Stadt zu GMT</translation>
    </message>
    <message>
        <source>Summer time difference to GMT, hours</source>
        <translation>Sommerzeitunterschied zu GMT, Stunden</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Summer time difference to GMT, minutes</source>
        <translation>Sommerzeitunterschied zu GMT, Minuten</translation>
    </message>
    <message>
        <source>min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Listeditor</source>
        <translation>Listeneditor</translation>
    </message>
    <message>
        <source>DST None</source>
        <translation>Keine Sommerzeit</translation>
    </message>
    <message>
        <source>DST European-Standard</source>
        <translation>Sommerzeit Europa-Standard</translation>
    </message>
    <message>
        <source>DST US-Standard</source>
        <translation>Sommerzeit US-Standard</translation>
    </message>
    <message>
        <source>DST Special Dates</source>
        <translation>Sommerzeit besondere Daten</translation>
    </message>
    <message>
        <source>DST UK-Standard</source>
        <translation>Sommerzeit UK-Standard</translation>
    </message>
    <message>
        <source>DST Special Weekends</source>
        <translation>Sommerzeit besondere Wochenenden</translation>
    </message>
    <message numerus="yes">
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Time difference :  %2 hours<byte value="xd"/>
<byte value="xd"/>
%3</source>
        <translation>
            <numerusform>%1<byte value="xd"/>
<byte value="xd"/>
Zeitunterschied :  %2 Stunde<byte value="xd"/>
<byte value="xd"/>
%3</numerusform>
            <numerusform>%1<byte value="xd"/>
<byte value="xd"/>
Zeitunterschied :  %2 Stunden<byte value="xd"/>
<byte value="xd"/>
%3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Time difference :  %2 hours</source>
        <translation>
            <numerusform>%1<byte value="xd"/>
<byte value="xd"/>
Zeitunterschied :  %2 Stunde</numerusform>
            <numerusform>%1<byte value="xd"/>
<byte value="xd"/>
Zeitunterschied :  %2 Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Invalid Month for DST !  Check Settings !</source>
        <translation>Ungültiger Monat für die Sommerzeit !  Einstellungen prüfen !</translation>
    </message>
    <message>
        <source>Invalid Date !  Check Day Settings !</source>
        <translation>Ungültiges Datum !  Tageseinstellungen prüfen !</translation>
    </message>
    <message>
        <source>The city list is full: it holds %1 entries, the most it can hold.<byte value="xd"/>
<byte value="xd"/>
Delete an entry before adding a new one.</source>
        <translation>Die Städteliste ist voll: Sie enthält %1 Einträge, mehr kann sie nicht fassen.<byte value="xd"/>
<byte value="xd"/>
Löschen Sie einen Eintrag, bevor Sie einen neuen hinzufügen.</translation>
    </message>
    <message>
        <source>Insert new Location</source>
        <translation>Neuen Ort eingeben</translation>
    </message>
    <message>
        <source>New Location : %1</source>
        <translation>Neuer Ort : %1</translation>
    </message>
    <message>
        <source>Add new entry to Data File</source>
        <translation>Neuen Eintrag in die Datendatei aufnehmen</translation>
    </message>
    <message>
        <source>Select Location</source>
        <translation>Ort auswählen</translation>
    </message>
    <message>
        <source>Location : %1</source>
        <translation>Ort : %1</translation>
    </message>
    <message>
        <source>Save changes to Data File</source>
        <translation>Änderungen in der Datendatei speichern</translation>
    </message>
    <message>
        <source>Nothing to Delete !</source>
        <translation>Nichts zu löschen !</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Cannot delete last entry !</source>
        <translation>Der letzte Eintrag kann nicht gelöscht werden !</translation>
    </message>
    <message>
        <source>Delete Location : %1</source>
        <translation>Ort löschen : %1</translation>
    </message>
    <message>
        <source>Delete entry from Data File</source>
        <translation>Eintrag aus der Datendatei löschen</translation>
    </message>
    <message>
        <source>%1 is in the list already.</source>
        <translation>%1 steht schon in der Liste.</translation>
    </message>
    <message>
        <source>The zone %1 cannot be read.</source>
        <translation>Die Zone %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Follows the zone %2</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Folgt der Zone %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 minutes</source>
        <translation>
            <numerusform>%1 Minute</numerusform>
            <numerusform>%1 Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Time difference :  %2 hours%3</source>
        <translation>
            <numerusform>%1<byte value="xd"/>
<byte value="xd"/>
Zeitunterschied :  %2 Stunde%3</numerusform>
            <numerusform>%1<byte value="xd"/>
<byte value="xd"/>
Zeitunterschied :  %2 Stunden%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orvant::ClockColorsDialog</name>
    <message>
        <source>Colors Separate Clocks</source>
        <translation>Farben Einzelne Uhren</translation>
    </message>
    <message>
        <source>1. Select Clock    2. Set Text and Background  Color</source>
        <translation>1. Uhr wählen    2. Text- und Hintergrundfarbe  setzen</translation>
    </message>
    <message>
        <source>Date and Time Text         Date and Time Background</source>
        <translation>Datum und Zeit Text         Datum und Zeit Hintergrund</translation>
    </message>
    <message>
        <source>Set Colors</source>
        <translation>Farben setzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source> Local</source>
        <translation> Ort</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>   Date    Time</source>
        <translation>   Datum    Zeit</translation>
    </message>
    <message>
        <source>Set Clock %1</source>
        <translation>Uhr %1 setzen</translation>
    </message>
</context>
<context>
    <name>orvant::ColorChoice</name>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
</context>
<context>
    <name>orvant::ColorSetupDialog</name>
    <message>
        <source>     ORVANT</source>
        <translation>     ORVANT</translation>
    </message>
    <message>
        <source>  System Time</source>
        <translation>  Systemzeit</translation>
    </message>
    <message>
        <source>     Location</source>
        <translation>        Ort</translation>
    </message>
    <message>
        <source>        Time</source>
        <translation>        Zeit</translation>
    </message>
    <message>
        <source> Location / Icon</source>
        <translation>  Ort / Symbol</translation>
    </message>
    <message>
        <source>   Time / Icon</source>
        <translation> Zeit / Symbol</translation>
    </message>
    <message>
        <source>        Local</source>
        <translation>   Ortszeile</translation>
    </message>
    <message>
        <source>    Local Time</source>
        <translation>    Ortszeit</translation>
    </message>
    <message>
        <source>ORVANT Background</source>
        <translation>ORVANT Hintergrund</translation>
    </message>
    <message>
        <source>System Time Text     System Time Background</source>
        <translation>Systemzeit Text     Systemzeit Hintergrund</translation>
    </message>
    <message>
        <source>Location Text   Location Background</source>
        <translation>Ort Text   Ort Hintergrund</translation>
    </message>
    <message>
        <source>Time Text      Time Background</source>
        <translation>Zeit Text      Zeit Hintergrund</translation>
    </message>
    <message>
        <source>Location selected for Icon Display </source>
        <translation>Ort für die Symbolanzeige gewählt </translation>
    </message>
    <message>
        <source>Time selected for  Icon Display</source>
        <translation>Zeit für die Symbolanzeige gewählt</translation>
    </message>
    <message>
        <source>Local Text         Local Background</source>
        <translation>Ortszeile Text         Ortszeile Hintergrund</translation>
    </message>
    <message>
        <source>Local Time Text     Local Time Background</source>
        <translation>Ortszeit Text     Ortszeit Hintergrund</translation>
    </message>
    <message>
        <source>1. Click on item above to change item color</source>
        <translation>1. Klicken Sie oben auf ein Element, um seine Farbe zu ändern</translation>
    </message>
    <message>
        <source>2. Click on small square to select text color,            on large square to select background color</source>
        <translation>2. Klicken Sie auf das kleine Quadrat für die Textfarbe,            auf das große Quadrat für die Hintergrundfarbe</translation>
    </message>
    <message>
        <source>3. Select colors for text and background ,              changes are shown in setup window only</source>
        <translation>3. Wählen Sie Farben für Text und Hintergrund,              die Änderungen zeigt nur dieses Fenster</translation>
    </message>
    <message>
        <source>4. Click on Set New Colors to change ORVANT colors       BEFORE you choose Done</source>
        <translation>4. Klicken Sie auf „Neue Farben setzen“, um die Farben von ORVANT zu ändern,       BEVOR Sie „Fertig“ wählen</translation>
    </message>
    <message>
        <source>Done only closes color setup window</source>
        <translation>„Fertig“ schließt nur das Fenster „Farben einrichten“</translation>
    </message>
    <message>
        <source>Set Default only shows default colors of ORVANT, next click on Set New C. changes  Orvant colors to default</source>
        <translation>„Standardfarben“ zeigt nur die Standardfarben von ORVANT, ein Klick danach auf „Neue Farben setzen“ setzt  die Farben von ORVANT zurück</translation>
    </message>
    <message>
        <source>Color Setup</source>
        <translation>Farben einrichten</translation>
    </message>
    <message>
        <source>Set Default Colors</source>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <source>Set New Colors</source>
        <translation>Neue Farben setzen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>No Textcolor available</source>
        <translation>Keine Textfarbe verfügbar</translation>
    </message>
    <message>
        <source>Shows ORVANT&apos;s default colors in Color Setup Window only !
<byte value="xd"/>
<byte value="xd"/>To Change ORVANT&apos;s Main Window click on Set New Colors</source>
        <translation>Zeigt die Standardfarben von ORVANT nur im Fenster „Farben einrichten“ !
<byte value="xd"/>
<byte value="xd"/>Um das Hauptfenster von ORVANT zu ändern, klicken Sie auf „Neue Farben setzen“</translation>
    </message>
</context>
<context>
    <name>orvant::DstNotice</name>
    <message>
        <source> Daylight Savings Time        of Local Time Zone             has changed</source>
        <translation> Die Sommerzeit        der Ortszeitzone             hat gewechselt</translation>
    </message>
    <message>
        <source>   ORVANT&apos;s times        have followed it        No clock needs setting</source>
        <translation>   Die Zeiten von ORVANT        sind ihr gefolgt        Keine Uhr ist zu stellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>orvant::FormatDialog</name>
    <message>
        <source>Time and Date Format</source>
        <translation>Zeit- und Datumsformat</translation>
    </message>
    <message>
        <source>Main Clocks</source>
        <translation>Hauptuhren</translation>
    </message>
    <message>
        <source>Separate Clocks</source>
        <translation>Einzelne Uhren</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Display Seconds at Local/GMT in Main Window</source>
        <translation>Sekunden bei Ortszeit/GMT im Hauptfenster</translation>
    </message>
    <message>
        <source>Display Seconds at Local/GMT Separate Clock</source>
        <translation>Sekunden bei Ortszeit/GMT in einzelner Uhr</translation>
    </message>
    <message>
        <source>24 hours</source>
        <translation>24 Stunden</translation>
    </message>
    <message>
        <source>12 hours</source>
        <translation>12 Stunden</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>07 Jan</source>
        <translation>07 Jan</translation>
    </message>
    <message>
        <source> 7 Jan</source>
        <translation> 7 Jan</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>bold</source>
        <translation>fett</translation>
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
<context>
    <name>orvant::LocalClock</name>
    <message>
        <source>Local clock</source>
        <translation>Ortszeituhr</translation>
    </message>
    <message>
        <source>Clock 0</source>
        <translation>Uhr 0</translation>
    </message>
    <message>
        <source>Local clock options</source>
        <translation>Optionen der Ortszeituhr</translation>
    </message>
    <message>
        <source>Local time or GMT</source>
        <translation>Ortszeit oder GMT</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Display seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Small Size</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>City Display</source>
        <translation>Stadt anzeigen</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Immer oben</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>Uhren</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Unload</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Exit Orvant</source>
        <translation>Orvant beenden</translation>
    </message>
    <message>
        <source>Enable Clocks</source>
        <translation>Uhren einschalten</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Clock %1</source>
        <translation>Uhr %1</translation>
    </message>
    <message>
        <source>Clock %1 stays on top</source>
        <translation>Uhr %1 bleibt oben</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Main window stays on top</source>
        <translation>Hauptfenster bleibt oben</translation>
    </message>
    <message>
        <source>Small Clocks</source>
        <translation>Kleine Uhren</translation>
    </message>
    <message>
        <source>Clocks Done</source>
        <translation>Uhren fertig</translation>
    </message>
    <message>
        <source>Greenwich Mean Time   </source>
        <translation>Greenwich Mean Time   </translation>
    </message>
</context>
<context>
    <name>orvant::LocationSetupDialog</name>
    <message>
        <source>ORVANT Location Setup</source>
        <translation>ORVANT Ort einrichten</translation>
    </message>
    <message>
        <source> Select Location : </source>
        <translation> Ort auswählen : </translation>
    </message>
    <message>
        <source>Time Difference   to GMT</source>
        <translation>Zeitunterschied   zu GMT</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Summer Time starts</source>
        <translation>Sommerzeit beginnt</translation>
    </message>
    <message>
        <source>Summer Time ends</source>
        <translation>Sommerzeit endet</translation>
    </message>
    <message>
        <source>Summer Time Diff.   to GMT</source>
        <translation>Sommerzeit-Diff.   zu GMT</translation>
    </message>
    <message>
        <source>City/Country List Editor</source>
        <translation>Städteliste bearbeiten</translation>
    </message>
    <message>
        <source>Set selected Location to Orvant Display</source>
        <translation>Gewählten Ort in ORVANT anzeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No Location selected</source>
        <translation>Kein Ort ausgewählt</translation>
    </message>
</context>
<context>
    <name>orvant::MainWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Save Setup</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Local</source>
        <translation>&amp;Ortszeit</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Separate Clocks</source>
        <translation>Einzelne Uhren</translation>
    </message>
    <message>
        <source>Show&amp;interval</source>
        <translation>&amp;Intervallanzeige</translation>
    </message>
    <message>
        <source>  &amp;0 min</source>
        <translation>  &amp;0 Min</translation>
    </message>
    <message>
        <source> &amp;15 min</source>
        <translation> &amp;15 Min</translation>
    </message>
    <message>
        <source> &amp;30 min</source>
        <translation> &amp;30 Min</translation>
    </message>
    <message>
        <source> &amp;60 min</source>
        <translation> &amp;60 Min</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;Time Format</source>
        <translation>&amp;Zeitformat</translation>
    </message>
    <message>
        <source>&amp;User Program</source>
        <translation>Ben&amp;utzerprogramm</translation>
    </message>
    <message>
        <source>&amp;GMT Display</source>
        <translation>&amp;GMT-Anzeige</translation>
    </message>
    <message>
        <source>&amp;Time at Taskbar</source>
        <translation>Zeit in &amp;Taskleiste</translation>
    </message>
    <message>
        <source>Save &amp;Positions</source>
        <translation>&amp;Positionen speichern</translation>
    </message>
    <message>
        <source>All Alar&amp;ms...</source>
        <translation>Alle Alar&amp;me...</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>Alarmto&amp;n</translation>
    </message>
    <message>
        <source>Alarm al&amp;ways top</source>
        <translation>Alarm immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Alarms &amp;when closed</source>
        <translation>Alarme auch &amp;wenn beendet</translation>
    </message>
    <message>
        <source>Sta&amp;rt at login</source>
        <translation>Bei Anmeldung sta&amp;rten</translation>
    </message>
    <message>
        <source>&amp;Autochange</source>
        <translation>&amp;Automatisch umstellen</translation>
    </message>
    <message>
        <source>&amp;Clocks</source>
        <translation>&amp;Uhren</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Anordnen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>ORVANT &amp;Help</source>
        <translation>ORVANT-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User Note</source>
        <translation>&amp;Benutzernotiz</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber ORVANT...</translation>
    </message>
    <message>
        <source>Clock &amp;%1</source>
        <translation>Uhr &amp;%1</translation>
    </message>
</context>
<context>
    <name>orvant::SaveSetupDialog</name>
    <message>
        <source>Save to Config File</source>
        <translation>In Konfigurationsdatei speichern</translation>
    </message>
    <message>
        <source>Current Setup</source>
        <translation>Aktuelle Einstellungen</translation>
    </message>
    <message>
        <source>Local Time Zone</source>
        <translation>Zeitzone der Ortszeit</translation>
    </message>
    <message>
        <source>Taskbar Time for</source>
        <translation>Taskleistenzeit für</translation>
    </message>
    <message>
        <source>Time Display</source>
        <translation>Zeitanzeige</translation>
    </message>
    <message>
        <source>ShowInterval</source>
        <translation>Intervallanzeige</translation>
    </message>
    <message>
        <source>Interval Sound</source>
        <translation>Intervallton</translation>
    </message>
    <message>
        <source>Alarm Sound</source>
        <translation>Alarmton</translation>
    </message>
    <message>
        <source>Alarm always top</source>
        <translation>Alarm immer oben</translation>
    </message>
    <message>
        <source>Save Positions</source>
        <translation>Positionen speichern</translation>
    </message>
    <message>
        <source>Autochange</source>
        <translation>Automatische Umstellung</translation>
    </message>
    <message>
        <source>Local DST now</source>
        <translation>Ortszeit jetzt Sommerzeit</translation>
    </message>
    <message>
        <source>User Program : </source>
        <translation>Benutzerprogramm : </translation>
    </message>
    <message>
        <source> New Main Program Colors </source>
        <translation> Neue Farben des Hauptfensters </translation>
    </message>
    <message>
        <source>Save setup to ORVANT.CFG  ?</source>
        <translation>Einstellungen in ORVANT.CFG speichern  ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ORVANT: Save Setup</source>
        <translation>ORVANT: Einstellungen speichern</translation>
    </message>
    <message>
        <source>ORVANT: QUIT</source>
        <translation>ORVANT: BEENDEN</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>24 Hour Clock</source>
        <translation>24-Stunden-Uhr</translation>
    </message>
    <message>
        <source>12 Hour Clock</source>
        <translation>12-Stunden-Uhr</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>orvant::SeparateClock</name>
    <message>
        <source>Clock %1</source>
        <translation>Uhr %1</translation>
    </message>
</context>
<context>
    <name>orvant::UserNoteWindow</name>
    <message>
        <source>  ORVANT.NOT User Note File not found !  
<byte value="xd"/>
<byte value="xd"/>  Insert Informations and save New Text  </source>
        <translation>  ORVANT.NOT Notizdatei nicht gefunden !  
<byte value="xd"/>
<byte value="xd"/>  Informationen eingeben und neuen Text speichern  </translation>
    </message>
    <message>
        <source>User Note</source>
        <translation>Benutzernotiz</translation>
    </message>
    <message>
        <source>Save NewText</source>
        <translation>Neuen Text speichern</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Orvant Note</source>
        <translation>Orvant Notiz</translation>
    </message>
    <message>
        <source>Text Changed ! Save Changes ?</source>
        <translation>Text geändert ! Änderungen speichern ?</translation>
    </message>
</context>
<context>
    <name>orvant::ZonePicker</name>
    <message>
        <source>Add City from Zone Database</source>
        <translation>Stadt aus der Zonendatenbank hinzufügen</translation>
    </message>
    <message>
        <source>Find a city, country or zone :</source>
        <translation>Stadt, Land oder Zone suchen :</translation>
    </message>
    <message>
        <source>Find a city, country or zone</source>
        <translation>Stadt, Land oder Zone suchen</translation>
    </message>
    <message>
        <source>Cities of the zone database</source>
        <translation>Städte der Zonendatenbank</translation>
    </message>
    <message>
        <source>The zone of the highlighted city</source>
        <translation>Die Zone der markierten Stadt</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Zone : %1</source>
        <translation>Zone : %1</translation>
    </message>
</context>
</TS>
