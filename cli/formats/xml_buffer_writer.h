// pugixml's writer onto the output buffer: a node printed through it goes straight into the
// document, so that an XML format streams one element at a time.
#pragma once

#include <pugixml.hpp>
#include <string_view>

#include "cli/output_buffer.h"

namespace rumbalis::cli {

class XmlBufferWriter : public pugi::xml_writer {
 public:
  explicit XmlBufferWriter(OutputBuffer& out) : out_(out) {}
  void write(const void* data, std::size_t size) override {
    out_.Append(std::string_view(static_cast<const char*>(data), size));
  }

 private:
  OutputBuffer& out_;
};

}  // namespace rumbalis::cli
