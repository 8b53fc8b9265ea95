/*
 * Streams markers as GPX waypoints through a libxml2 text writer whose output comes back to Write,
 * which appends it to the OutputBuffer. The root element is opened by BeginDocument and stays open
 * across all segments until EndDocument. Each libxml2 call that writes goes through Check, which
 * turns failures back into exceptions.
 */
#include "gpx_output.h"

#include <libxml/xmlIO.h>
#include <libxml/xmlwriter.h>

#include <utility>

#include "utf8_text.h"

namespace rumbalis::cli {
namespace {

const xmlChar* Xml(const char* text) {
  return reinterpret_cast<const xmlChar*>(text);
}

}  // namespace

GpxOutput::GpxOutput(OutputBuffer& out) : out_(out) {
  // The writer keeps `this` as its context, so the object must stay at one address.
  xmlOutputBufferPtr buffer = xmlOutputBufferCreateIO(&GpxOutput::Write, nullptr, this, nullptr);
  writer_ = buffer ? xmlNewTextWriter(buffer) : nullptr;
  if (!writer_) throw OutputError("cannot start the GPX writer");
}

GpxOutput::~GpxOutput() {
  // Freeing the writer also frees its buffer and may push remaining bytes through Write, so the
  // OutputBuffer must still exist here.
  xmlFreeTextWriter(writer_);
}

// libxml2 is C: an error must not pass through it as an exception. It is kept and raised
// again once the call has returned.
int GpxOutput::Write(void* context, const char* data, int length) {
  auto* self = static_cast<GpxOutput*>(context);
  try {
    self->out_.Append(std::string_view(data, static_cast<std::size_t>(length)));
    return length;
  } catch (...) {
    self->write_error_ = std::current_exception();
    return -1;
  }
}

void GpxOutput::Check(int result) {
  // The kept exception goes first because it says more than a bare -1. The exchange clears it, so
  // it is raised once.
  if (write_error_) std::rethrow_exception(std::exchange(write_error_, nullptr));
  if (result < 0) throw OutputError("cannot write the GPX document");
}

void GpxOutput::BeginDocument() {
  Check(xmlTextWriterSetIndent(writer_, 1));
  Check(xmlTextWriterStartDocument(writer_, nullptr, "UTF-8", nullptr));
  Check(xmlTextWriterStartElement(writer_, Xml("gpx")));
  // Attributes can be added only while the start tag is open, before any child element.
  Check(
      xmlTextWriterWriteAttribute(writer_, Xml("xmlns"), Xml("http://www.topografix.com/GPX/1/1")));
  Check(xmlTextWriterWriteAttribute(writer_, Xml("version"), Xml("1.1")));
  Check(xmlTextWriterWriteAttribute(writer_, Xml("creator"), Xml("rumbalis-cli")));
}

// Each segment's waypoints reach the output before anything that follows the segment (such
// as an error message on standard error).
void GpxOutput::EndSegment() {
  // This empties libxml2's buffer into `out_`, which still needs its own Flush.
  Check(xmlTextWriterFlush(writer_));
}

// The error text is not put in the document; the waypoints made so far stay.
void GpxOutput::EndSegment(std::string_view) {
  EndSegment();
}

void GpxOutput::EndDocument() {
  Check(xmlTextWriterEndDocument(writer_));
  Check(xmlTextWriterFlush(writer_));
}

void GpxOutput::SetMarkerName(std::string_view marker_name) {
  // Characters that XML forbids even when escaped, such as U+0001, become U+FFFD here.
  base_name_ = ReplaceInvalidCharacters(marker_name, AllowedCharacters::kXml);
}

bool GpxOutput::Accepts(const MarkerFields& marker) const {
  // The plain decimal check is still needed, since IsWithin would take an exponent form. A
  // longitude of -180.00000 passes, while 180.00000 is left out.
  return MapOutput::Accepts(marker) && IsWithin(marker.lat, -90, 90) &&
         IsWithin(marker.lon, -180, 180, /*high_excluded=*/true);
}

void GpxOutput::WriteMarker(const MarkerFields& marker) {
  lat_.assign(marker.lat);
  lon_.assign(marker.lon);
  name_.assign(base_name_).append(marker.index);
  Check(xmlTextWriterStartElement(writer_, Xml("wpt")));
  Check(xmlTextWriterWriteAttribute(writer_, Xml("lat"), Xml(lat_.c_str())));
  Check(xmlTextWriterWriteAttribute(writer_, Xml("lon"), Xml(lon_.c_str())));
  Check(xmlTextWriterWriteElement(writer_, Xml("name"), Xml(name_.c_str())));
  Check(xmlTextWriterEndElement(writer_));
}

}  // namespace rumbalis::cli
