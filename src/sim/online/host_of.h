#pragma once
#include <string>

// The host of a base address such as https://user@host:8443/path.
std::string host_of(const std::string& url);
