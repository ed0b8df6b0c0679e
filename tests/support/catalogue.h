#pragma once
// A language's catalogue read straight from its file under translations/,
// so that a test knows the words without asking the code it checks.

#include <QFile>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tuvik::testing {

class Catalogue {
 public:
  explicit Catalogue(const std::string& code) {
    QFile file(QString::fromStdString(std::string(TUVIK_TRANSLATIONS) + "/tuvik_" + code + ".ts"));
    if (!file.open(QIODevice::ReadOnly)) return;
    QXmlStreamReader xml(&file);
    std::string context, source;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == QLatin1String("name")) context = xml.readElementText().toStdString();
      if (xml.name() == QLatin1String("source")) source = xml.readElementText().toStdString();
      if (xml.name() != QLatin1String("translation")) continue;
      // A text about a count has its forms in elements of their own.
      std::vector<std::string> forms;
      QString plain;
      while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement &&
                               xml.name() == QLatin1String("translation"))) {
        if (xml.isCharacters()) plain += xml.text();
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
          forms.push_back(xml.readElementText().toStdString());
      }
      if (forms.empty()) forms.push_back(plain.toStdString());
      texts_[{context, source}] = forms;
    }
  }

  size_t size() const { return texts_.size(); }

  // Every text: by context and English source, its forms.
  const std::map<std::pair<std::string, std::string>, std::vector<std::string>>& all() const {
    return texts_;
  }

  // The translation of `source` in `context`, empty when it has none; for a
  // text about a count its form `form` (0 for one thing, 1 for many in the
  // catalogue's languages).
  std::string text(const std::string& context, const std::string& source, size_t form = 0) const {
    const auto found = texts_.find({context, source});
    if (found == texts_.end() || found->second.size() <= form) return {};
    return found->second[form];
  }

  // Every source of `context`.
  std::vector<std::string> sources(const std::string& context) const {
    std::vector<std::string> all;
    for (const auto& [key, forms] : texts_)
      if (key.first == context) all.push_back(key.second);
    return all;
  }

 private:
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> texts_;
};

}  // namespace tuvik::testing
