#pragma once
// Float to int conversion that is defined for every float: a plain cast of NaN
// or of a value beyond int's range is undefined behaviour.

// Truncates toward zero; NaN gives 0, values beyond int's range give its nearest end.
int truncateToInt(float value);
