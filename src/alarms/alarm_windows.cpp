/*
 * Deletes an alarm window still open; a cleared QPointer does nothing.
 */
#include "alarms/alarm_windows.h"

#include "alarms/alarm_form.h"

namespace orvant {

AlarmWindows::~AlarmWindows() {
    delete alarmform.data();
}

} // namespace orvant
