// rumbalis-cli's SVG picture read back by a real XML reader (pugixml): its parts found by
// their classes, their places in pixels, and their texts as an XML reader decodes them.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace rumbalis::testing {

struct Pixel {
  double X = 0;
  double Y = 0;
};

inline double Distance(Pixel a, Pixel b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

struct SvgSegment {
  Pixel From;
  Pixel To;
};

struct SvgMarker {
  Pixel At;
  std::string Title;  // "NAMEh: LON LAT"
};

struct SvgWaypoint {
  Pixel At;
  std::string Label;
  std::string Title;  // "LABEL: LON LAT", the coordinate texts as given
};

struct SvgPicture {
  bool Parsed = false;
  double Width = 0;  // the whole picture
  double Height = 0;
  double MapHeight = 0;  // the map above the caption band
  std::vector<SvgSegment> Segments;
  std::vector<SvgMarker> Markers;            // the markers drawn as elements
  std::vector<std::vector<Pixel>> DotPaths;  // each path of dots, its dots in order
  std::vector<SvgWaypoint> Waypoints;
  std::vector<std::string> Caption;  // its lines
};

namespace svg_detail {

inline double Number(const pugi::xml_node& node, const char* attribute) {
  const std::string_view text = node.attribute(attribute).value();
  double value = NAN;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_TRUE(error == std::errc() && end == text.data() + text.size())
      << attribute << "=\"" << text << "\" is not a number";
  return value;
}

// Path data of dots as rumbalis-cli writes it: "M x y" or "m dx dy", each followed by "h0",
// which draws the dot.
inline std::vector<Pixel> Dots(std::string_view data) {
  std::vector<Pixel> dots;
  Pixel at;
  char command = 0;
  std::vector<double> numbers;
  const auto finish = [&] {
    if (command == 'M' || command == 'm') {
      EXPECT_EQ(numbers.size(), 2u) << "a move needs two numbers";
      if (numbers.size() != 2) return;
      at = command == 'M' ? Pixel{numbers[0], numbers[1]}
                          : Pixel{at.X + numbers[0], at.Y + numbers[1]};
    } else if (command == 'h') {
      EXPECT_EQ(numbers, std::vector<double>{0}) << "a dot is a stroke of no length";
      dots.push_back(at);
    } else if (command != 0) {
      ADD_FAILURE() << "unexpected path command " << command;
    }
    numbers.clear();
  };
  const char* p = data.data();
  const char* const end = p + data.size();
  while (p != end) {
    if (*p == ' ') {
      ++p;
    } else if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z')) {
      finish();
      command = *p++;
    } else {
      double value = 0;
      const auto result = std::from_chars(p, end, value);
      if (result.ec != std::errc()) {
        ADD_FAILURE() << "not path data at " << (p - data.data());
        return dots;
      }
      numbers.push_back(value);
      p = result.ptr;
    }
  }
  finish();
  return dots;
}

}  // namespace svg_detail

// A document that is not well-formed XML, or whose root is not an SVG 1.1 svg element, fails
// the test and reads as Parsed = false.
inline SvgPicture ReadSvg(const std::string& document) {
  using svg_detail::Number;
  SvgPicture picture;
  pugi::xml_document xml;
  const pugi::xml_parse_result parsed = xml.load_buffer(
      document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata);
  EXPECT_TRUE(parsed) << parsed.description() << " at byte " << parsed.offset;
  const pugi::xml_node svg = xml.child("svg");
  EXPECT_STREQ(svg.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
  EXPECT_STREQ(svg.attribute("version").value(), "1.1");
  if (!parsed || !svg) return picture;
  picture.Parsed = true;
  picture.Width = Number(svg, "width");
  picture.Height = Number(svg, "height");
  picture.MapHeight = Number(svg.find_child_by_attribute("rect", "class", "off-globe"), "height");
  for (const pugi::xml_node& node : svg.children()) {
    const std::string_view css_class = node.attribute("class").value();
    if (css_class == "segment") {
      picture.Segments.push_back(
          {{Number(node, "x1"), Number(node, "y1")}, {Number(node, "x2"), Number(node, "y2")}});
    } else if (css_class == "marker") {
      picture.Markers.push_back(
          {{Number(node, "cx"), Number(node, "cy")}, node.child("title").text().get()});
    } else if (css_class == "markers") {
      picture.DotPaths.push_back(svg_detail::Dots(node.attribute("d").value()));
    } else if (css_class == "waypoint") {
      const pugi::xml_node dot = node.child("circle");
      picture.Waypoints.push_back({{Number(dot, "cx"), Number(dot, "cy")},
                                   node.child("text").text().get(),
                                   node.child("title").text().get()});
    } else if (css_class == "caption") {
      picture.Caption.push_back(node.text().get());
    }
  }
  return picture;
}

}  // namespace rumbalis::testing
