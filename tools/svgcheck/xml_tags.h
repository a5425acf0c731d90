#pragma once
// A small reader of XML tags, enough for hand-written SVG: start and end
// tags with their attributes and line numbers. Comments, processing
// instructions, DOCTYPE, CDATA and character data are stepped over.

#include <string>
#include <string_view>
#include <vector>

namespace hl::svgcheck {

struct XmlAttribute {
  std::string name;
  std::string value;  ///< As written, entities not decoded.
  int line = 0;
};

struct XmlTag {
  enum class Kind { Start, End };
  Kind kind = Kind::Start;
  std::string name;
  std::vector<XmlAttribute> attributes;
  bool selfClosing = false;  ///< <name ... />
  int line = 0;              ///< Line of the '<'.
};

/// Reads the tags of a document in order. Stops at the first syntax error,
/// which is then described by error() on errorLine().
class XmlTagReader {
 public:
  explicit XmlTagReader(std::string_view text);

  /// Reads the next tag into `tag`; false at the end or on an error.
  bool Next(XmlTag& tag);

  const std::string& error() const { return error_; }
  int errorLine() const { return errorLine_; }

 private:
  int LineAt(size_t pos) const;
  bool Fail(size_t pos, std::string message);
  bool SkipPast(std::string_view end, std::string_view what);
  bool ReadName(std::string& name);
  void SkipSpace();

  std::string_view text_;
  size_t pos_ = 0;
  std::vector<size_t> lineStarts_;
  std::string error_;
  int errorLine_ = 0;
};

}  // namespace hl::svgcheck
