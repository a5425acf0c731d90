/*
 * Scans XML text and hands out one start or end tag per call of Next, passing over text, comments,
 * CDATA, processing instructions and declarations. The helpers share the cursor pos_ and move it
 * past what they accept. A failure stores its message and line and puts the cursor at the end, so
 * later calls also return false; the caller has to look at the error to tell this from a normal
 * end. Nesting is left to the caller, and attribute values are copied without decoding entities.
 */
#include "svgcheck/xml_tags.h"

#include <algorithm>
#include <cctype>

namespace hl::svgcheck {

namespace {

bool IsNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '_' || c == '-' || c == '.';
}

}  // namespace

XmlTagReader::XmlTagReader(std::string_view text) : text_(text) {
  lineStarts_.push_back(0);
  for (size_t i = 0; i < text_.size(); ++i)
    if (text_[i] == '\n') lineStarts_.push_back(i + 1);
}

int XmlTagReader::LineAt(size_t pos) const {
  auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos);
  return static_cast<int>(it - lineStarts_.begin());
}

bool XmlTagReader::Fail(size_t pos, std::string message) {
  error_ = std::move(message);
  // Errors at the end of the text arrive with pos one past the last character, so they are placed
  // on that character's line.
  errorLine_ = LineAt(std::min(pos, text_.empty() ? 0 : text_.size() - 1));
  pos_ = text_.size();
  return false;
}

bool XmlTagReader::SkipPast(std::string_view end, std::string_view what) {
  size_t found = text_.find(end, pos_);
  if (found == std::string_view::npos) return Fail(pos_, "unterminated " + std::string(what));
  pos_ = found + end.size();
  return true;
}

void XmlTagReader::SkipSpace() {
  while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
}

bool XmlTagReader::ReadName(std::string& name) {
  size_t start = pos_;
  while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
  name.assign(text_.substr(start, pos_ - start));
  return !name.empty();
}

bool XmlTagReader::Next(XmlTag& tag) {
  for (;;) {
    pos_ = text_.find('<', pos_);
    if (pos_ == std::string_view::npos) {
      pos_ = text_.size();
      return false;
    }
    std::string_view rest = text_.substr(pos_);
    // The longer openings must be tried before "<!", which would match them too and stop at the
    // first ">" inside a comment.
    if (rest.starts_with("<!--")) {
      if (!SkipPast("-->", "comment")) return false;
    } else if (rest.starts_with("<![CDATA[")) {
      if (!SkipPast("]]>", "CDATA section")) return false;
    } else if (rest.starts_with("<?")) {
      if (!SkipPast("?>", "processing instruction")) return false;
    } else if (rest.starts_with("<!")) {
      if (!SkipPast(">", "declaration")) return false;
    } else {
      break;
    }
  }

  tag = XmlTag{};
  tag.line = LineAt(pos_);
  ++pos_;
  if (pos_ < text_.size() && text_[pos_] == '/') {
    tag.kind = XmlTag::Kind::End;
    ++pos_;
  }
  if (!ReadName(tag.name)) return Fail(pos_, "tag without a name");

  for (;;) {
    SkipSpace();
    if (pos_ >= text_.size()) return Fail(pos_, "unterminated tag <" + tag.name + ">");
    char c = text_[pos_];
    if (c == '>') {
      ++pos_;
      return true;
    }
    // Only a start tag may close itself, so "</g/>" falls through to the error below.
    if (c == '/' && tag.kind == XmlTag::Kind::Start && text_.substr(pos_).starts_with("/>")) {
      pos_ += 2;
      tag.selfClosing = true;
      return true;
    }
    if (tag.kind == XmlTag::Kind::End) return Fail(pos_, "unexpected text in </" + tag.name + ">");

    XmlAttribute attribute;
    attribute.line = LineAt(pos_);
    if (!ReadName(attribute.name)) return Fail(pos_, "bad character in tag <" + tag.name + ">");
    SkipSpace();
    if (pos_ >= text_.size() || text_[pos_] != '=')
      return Fail(pos_, "attribute " + attribute.name + " has no value");
    ++pos_;
    SkipSpace();
    if (pos_ >= text_.size() || (text_[pos_] != '"' && text_[pos_] != '\''))
      return Fail(pos_, "attribute " + attribute.name + " value is not quoted");
    char quote = text_[pos_++];
    // Only the opening kind of quote ends the value, so it may contain the other kind, ">" or line
    // breaks.
    size_t end = text_.find(quote, pos_);
    if (end == std::string_view::npos) return Fail(pos_, "unterminated value of " + attribute.name);
    attribute.value.assign(text_.substr(pos_, end - pos_));
    pos_ = end + 1;
    tag.attributes.push_back(std::move(attribute));
  }
}

}  // namespace hl::svgcheck
