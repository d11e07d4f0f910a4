#pragma once
#include <string>
#include <vector>

// Writes RGBA rows (top first) as DIR/receipt-DATE.png, or receipt-DATE-2.png and on when that is
// taken, creating DIR when missing. Returns the path written, "" when it could not be.
std::string write_receipt_png(const std::string& dir, const std::string& date, const std::vector<unsigned char>& rgba,
                              int w, int h);
