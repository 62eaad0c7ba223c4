#pragma once
// Reading and writing "orvant.ini" for the program, with the question the user gets when it is
// missing or damaged and the message when it cannot be written. The windows' places go into
// the layout, and come out of it, where the windows are (app/window_layout).

namespace orvant {

class Program;

// What reading the layout came to.
enum class LayoutRead {
    Read,     // the file's layout is in Program::layout
    Defaults, // the defaults are: the windows are to be arranged and the file written
    Refused,  // the user refused to start without settings: the program is to end
};

// Reads the layout. A missing, short or unreadable file asks whether to start without
// settings; a first start takes the defaults without asking.
LayoutRead readLayout(Program& program);
// Writes Program::layout as it stands. False (the user has been told, the old file is kept)
// when it cannot be written.
bool writeLayout(Program& program);

} // namespace orvant
