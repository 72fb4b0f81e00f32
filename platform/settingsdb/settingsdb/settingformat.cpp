// settingformat.cpp - stored form of a setting record
#include "recordaccess.h"
#include "recordcodec.h"
#include "recordformats.h"
#include "settingcontent.h"

namespace {

constexpr char kSettingMark[4] = {'S', 'T', 'N', 'G'};
constexpr std::uint32_t kSettingVersion = 1;
// The two record files: the named lists with the sequence text, and the property folders.
constexpr char kListsMark[4] = {'S', 'T', 'L', 'S'};
constexpr char kFoldersMark[4] = {'S', 'T', 'P', 'F'};
constexpr std::uint32_t kPartVersion = 1;

// Smallest encodings: a folder (name, item count), a property (name, flags,
// parcel count) and a list node (parent, name, parcel count).
constexpr std::size_t kMinFolder = 8;
constexpr std::size_t kMinProperty = 12;
constexpr std::size_t kMinNode = 12;

bool ReadFolders(RecordReader& reader, SettingContent& content) {
  std::uint32_t folderCount = 0;
  if (!reader.Count(folderCount, kMinFolder)) return false;
  content.folders.resize(folderCount);
  for (SettingFolder& folder : content.folders) {
    std::uint32_t propertyCount = 0;
    if (!reader.Text(folder.name) || !reader.Count(propertyCount, kMinProperty)) return false;
    folder.properties.resize(propertyCount);
    for (SettingProperty& property : folder.properties) {
      std::uint32_t flags = 0;
      if (!reader.Text(property.name) || !reader.U32(flags) || !reader.Parcel(property.parcel)) return false;
      property.flags = static_cast<unsigned short>(flags);
    }
  }
  return true;
}

// Nodes follow in the order they were added, so a node's parent always comes
// before it and children keep their order.
bool ReadNodes(RecordReader& reader, SettingContent& content) {
  std::uint32_t nodeCount = 0;
  if (!reader.Count(nodeCount, kMinNode)) return false;
  for (std::uint32_t id = 1; id <= nodeCount; ++id) {
    ListNode node;
    std::uint32_t parent = 0;
    if (!reader.U32(parent) || parent >= id || !reader.Text(node.name) || !reader.Parcel(node.value))
      return false;
    node.parent = parent;
    content.nodes[parent].children.push_back(id);
    content.nodes.push_back(std::move(node));
  }
  return true;
}

void WriteFolders(RecordWriter& writer, const SettingContent& content) {
  writer.U32(static_cast<std::uint32_t>(content.folders.size()));
  for (const SettingFolder& folder : content.folders) {
    writer.Text(folder.name);
    writer.U32(static_cast<std::uint32_t>(folder.properties.size()));
    for (const SettingProperty& property : folder.properties) {
      writer.Text(property.name);
      writer.U32(property.flags);
      writer.Parcel(property.parcel);
    }
  }
}

// The list tree, then the sequence text.
void WriteNodes(RecordWriter& writer, const SettingContent& content) {
  writer.U32(static_cast<std::uint32_t>(content.nodes.size() - 1));
  for (std::size_t id = 1; id < content.nodes.size(); ++id) {
    const ListNode& node = content.nodes[id];
    writer.U32(static_cast<std::uint32_t>(node.parent));
    writer.Text(node.name);
    writer.Parcel(node.value);
  }
  writer.Text(content.sequence);
}

}  // namespace

void EncodeSetting(const STSetting& setting, std::string& record) {
  const SettingContent& content = RecordAccess::Content(setting);
  RecordWriter writer(kSettingMark, kSettingVersion, std::move(record));
  WriteFolders(writer, content);
  WriteNodes(writer, content);
  record = writer.Take();
}

bool DecodeSetting(const std::string& data, STSetting& setting) {
  RecordReader reader(data, kSettingMark, kSettingVersion);
  SettingContent content;
  if (!ReadFolders(reader, content) || !ReadNodes(reader, content) || !reader.Text(content.sequence) ||
      !reader.Finished())
    return false;
  RecordAccess::Content(setting) = std::move(content);
  return true;
}

void EncodeSettingParts(const STSetting& setting, std::string& lists, std::string& folders) {
  const SettingContent& content = RecordAccess::Content(setting);
  RecordWriter listWriter(kListsMark, kPartVersion);
  WriteNodes(listWriter, content);
  lists = listWriter.Take();
  RecordWriter folderWriter(kFoldersMark, kPartVersion);
  WriteFolders(folderWriter, content);
  folders = folderWriter.Take();
}

bool DecodeSettingParts(const std::string& lists, const std::string& folders, STSetting& setting) {
  SettingContent content;
  RecordReader listReader(lists, kListsMark, kPartVersion);
  if (!ReadNodes(listReader, content) || !listReader.Text(content.sequence) || !listReader.Finished())
    return false;
  RecordReader folderReader(folders, kFoldersMark, kPartVersion);
  if (!ReadFolders(folderReader, content) || !folderReader.Finished()) return false;
  RecordAccess::Content(setting) = std::move(content);
  return true;
}
