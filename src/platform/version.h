#pragma once
#include <string>

#ifndef SKRUMBLE_VERSION
#define SKRUMBLE_VERSION "0.1.0"
#endif

// The device's local date as YYYY-MM-DD.
std::string local_date_text();
