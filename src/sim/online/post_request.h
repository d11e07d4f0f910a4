#pragma once
#include <cstdint>

// What the post channel is waiting on; its reply means something else for each.
enum class PostRequest : std::uint8_t { None, Post, Delete };
