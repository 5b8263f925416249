#include "utilities/diagnosis.h"

#include "platform/log_file.h"
#include "store/failure.h"
#include "store/store_examination.h"
#include "tests/support/store_test.h"
#include "tests/support/users_secrets.h"
#include "utilities/diagnosed_folder.h"

namespace guanchao {

class DiagnosisTest : public StoreTest {
protected:
    QString diagnose() {
        QList<DiagnosisSection> sections = {{u"应用文件夹"_s, folderLines(store_.folder())}};
        for (const DiagnosedStore& it : diagnosedStores(store_.stores)) {
            sections << DiagnosisSection{it.name, storeLines(it, {}, [](qint64) {})};
        }
        return diagnosisText(sections + logSections(store_.folder()), clock_.now());
    }
    // The line of a store, without its size and time.
    static QString stateOf(const QString& text, const QString& store) {
        const QStringList lines = text.split(u'\n').filter(store);
        return lines.value(0).section(u"："_s, 1, -1).section(u'　', 0, 0);
    }
};

TEST_F(DiagnosisTest, EachStoreIsToldAsItIs) {
    const Impatience impatience;
    store_.run(
        {u"insert into dzhzhuti(zhutiname,dm) with recursive n(i) as (select 1 union all"
         u" select i+1 from n where i<300) select '白酒','SH'||i from n"_s,
         u"create table \"我的表\" (a)"_s});
    const Stores& stores = store_.stores;
    Connection holder = stores.heat.open();
    holder.execute(u"begin exclusive"_s);
    spoil(stores.article.path, 0, 100);
    QFile::remove(stores.pinyin.path);
    writeFile(stores.backupTemplate.path);
    const QString text = diagnose();
    EXPECT_EQ(stateOf(text, u"dzhzhuti.mzdat："_s), u"完好"_s);
    EXPECT_TRUE(holds(text, u"dzhzhuti 300，"_s));
    EXPECT_TRUE(text.contains(u"别的表 1 个"_s));
    EXPECT_EQ(stateOf(text, u"caijiqi.mzdat："_s), u"正被其他程序占用，没有检查"_s);
    EXPECT_EQ(stateOf(text, u"wenzhang.mzdat："_s), u"已损坏（不是数据库），或者密码不对"_s);
    EXPECT_EQ(stateOf(text, u"py.mzdat："_s), u"没有这个文件"_s);
    EXPECT_EQ(stateOf(text, u"yzhutibackup.mzdat："_s), u"是空文件"_s);

    holder.execute(u"rollback"_s);
    spoil(stores.main.path, QFileInfo(stores.main.path).size() / 2, 5000);
    spoil(stores.heat.path, QFileInfo(stores.heat.path).size() / 2, 3000);
    const QString spoilt = diagnose();
    for (const QString& store : {u"dzhzhuti.mzdat："_s, u"caijiqi.mzdat："_s}) {
        EXPECT_TRUE(begins(stateOf(spoilt, store), u"已损坏"_s));
    }
}

TEST_F(DiagnosisTest, AStopEndsTheLookThroughAStore) {
    store_.run(
        {u"create table zhong as with recursive n(i) as (select 1 union all select i+1"
         u" from n where i<300000) select i,hex(i) h from n"_s,
         u"create index zhongh on zhong(h)"_s});
    std::stop_source inTheMiddle;
    qint64 read = 0;
    const auto show = [&](qint64 bytes) {
        read = bytes;
        inTheMiddle.request_stop();
    };
    EXPECT_THROW(examineStore(store_.stores.main, inTheMiddle.get_token(), show), Cancelled);
    EXPECT_GT(read, 0);
}

TEST_F(DiagnosisTest, NothingOfTheUsersTurnsUpInTheFileOrTheLog) {
    plantSecrets(store_);
    {
        const LogFile log(store_.folder() + logOfProgram, clock_);
        const Activity activity(u"导入概念板块“"_s + secretWords + u'”');
        for (const QString& words : wordsAround(secretWords)) {
            failureText(OperationError(words));
            failureReason(StoreError(words, store_.folder() + secretWords + u".mzdat"_s, words));
            failureText(std::runtime_error(words.toStdString()));
            qCritical().noquote() << words;
        }
        for (const auto fault : {StoreFault::busy, StoreFault::condition, StoreFault::unreadable}) {
            failureText(StoreError(secretWords, u"/x/"_s + secretWords, secretWords, fault));
        }
        for (const QString& statement : {u"select * from dmb where [%1]"_s, u"select '%1"_s}) {
            failureText(raisedBy<StoreError>([&] {
                store_.stores.main.open().execute(QString(statement).replace(u"%1"_s, secretWords));
            }));
        }
        writeLog({LogKind::service, u"读板块"_s, u"读不了“"_s + secretWords + u"”"_s});
    }
    const QString log = QString::fromUtf8(contentOf(store_.folder() + logOfProgram));
    EXPECT_GT(log.count(u'\n'), 20) << log.toStdString();
    EXPECT_EQ(secretsIn(log, store_.stores), QStringList());
    const QString text = diagnose();
    EXPECT_TRUE(text.contains(u"导入概念板块“…”"_s)) << "the log is in it";
    EXPECT_EQ(secretsIn(text, store_.stores), QStringList()) << text.toStdString();
}

TEST_F(DiagnosisTest, AServiceIsToldWithoutItsAnswer) {
    const Service service = {.host = u"http://yong:mimi@127.0.0.1:1/mimi?token=mimi"_s,
                             .referer = {},
                             .kind = u"sina"_s};
    const Service plain = {.host = u"https://hq.sinajs.cn"_s, .referer = {}, .kind = u"sina"_s};
    EXPECT_EQ(serviceLine({u"quote"_s, u"quote"_s, service}),
              u"行情 新浪 http://…：在用，不限时"_s);
    const Service slow = {u"https://h"_s, {}, 15, 3, 0.5, u"tencent"_s};
    EXPECT_EQ(serviceLine({u"quote"_s, u"quote.2"_s, slow}),
              u"行情 腾讯 https://h：在用，限时 15 秒，间隔 0.5 秒，同时最多 3 个"_s);
    EXPECT_EQ(serviceLine({u"search"_s, u"search"_s, plain}),
              u"搜索 新浪 https://hq.sinajs.cn：在用，限时照 caijiqi.ini"_s);
    const Check check = {u"quote"_s, u"股票"_s, {}, {}};
    EXPECT_EQ(checkLine({check, plain, {true, u"秘密"_s}, 35, 200}),
              u"行情 新浪 https://hq.sinajs.cn（股票）：通，35 毫秒，状态 200"_s);
    EXPECT_EQ(checkLine({check, service, {false, u"没有应答；应答开头：秘密"_s}, 35}),
              u"行情 新浪 http://…（股票）：不通，35 毫秒，没有应答"_s);
}

}  // namespace guanchao
