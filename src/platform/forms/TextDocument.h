#pragma once

// Turns a report into what Qt shows and prints. Private to the room.

#include <QTextDocument>
#include <memory>
#include <string>

namespace vantorel {

std::unique_ptr<QTextDocument> DocumentFromRtf(const std::string& rtf);
std::unique_ptr<QTextDocument> DocumentFromText(const std::string& text);

}  // namespace vantorel
