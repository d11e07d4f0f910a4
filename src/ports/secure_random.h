#pragma once
#include <string>

// n bytes from the system's cryptographic random source as lower-case hex; "" when it fails.
std::string secure_random_hex(int n);
