<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>EditorAutosave</name>
    <message>
        <source>Автосохранение не удалось: %1
Пока оно не удаётся, изменения сохраняет только «Сохранить».</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Имя продукта: Terravik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Команда Terravik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Графика: команда Terravik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программирование: команда Terravik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Официальный сайт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По всем вопросам обращаться сюда...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBrus</name>
    <message>
        <source>Параметры кисти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер кисьти:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнение:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFindCityDlg</name>
    <message>
        <source>По ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По названию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormBigmap</name>
    <message>
        <source>Большая карта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THistoryWin</name>
    <message>
        <source>Щелчок по шагу отменяет или повторяет шаги до него</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TListOCity</name>
    <message>
        <source>Названия рас</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Всего:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На карте:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainWin</name>
    <message>
        <source>&amp;Сценарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Создать новый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый сценарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть сценарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Недавние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Последние открытые и сохранённые сценарии (до 10); цифра открывает сценарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пре&amp;дыдущие версии…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версии сценариев, какими они были до сохранения; выбранная открывается как новый сценарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Со&amp;хранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить сценарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить сценарий под новым именем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Импорт из рисунка…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сделать карту из рисунка BMP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Проверить сценарий…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти ошибки сценария</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрыть редактор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Редактирование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить последнее изменение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторить отменённое изменение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Разнообразить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разнообразить простые плитки карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Р&amp;ендеринг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отрендерить рельеф и реки всей карты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Карта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Большая карта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ки&amp;сть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер и заполнение кисти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Установки сценария</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автор, описание и деньги сценария</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Видео</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Быстрый скроллинг</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Города</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Найти</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Найти город по номеру или имени</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Список</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Города одной расы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Р&amp;асы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Изменить названия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Названия рас и расы, участвующие в игре</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Про...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделить &amp;всё</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделить всю карту (Ctrl+A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коп&amp;ировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать выделение в буфер обмена (Ctrl+Insert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выре&amp;зать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать выделение и очистить его (Shift+Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вст&amp;авить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Блок из буфера обмена идёт за указателем; щелчок ставит его, Esc отменяет (Shift+Insert)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уда&amp;лить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очистить выделение: вода или текущая местность, без городов и войск (Delete)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать с &amp;городами и войсками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копировать и вставлять блок вместе с городами и войсками на нём</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Очищать &amp;текущей местностью</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удаление и перенос оставляют местность кисти, а не воду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Экспорт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скрол-бар собственно (лево-право)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скролл-бар собственно (вверх-вниз)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Идет рендеринг карты....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кисть - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новый</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Войска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Карта     </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ландшафт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Язык</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Язык меню, окон и сообщений; меняется при следующем запуске редактора</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: не удалось записать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Реки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать реки; в файлы это не попадает</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Дороги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать дороги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Войска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать войска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Показывать города (скрытый город — земля)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сетка	F9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Линии сетки (F9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;История…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Шаги отмены по названиям; щелчок возвращает к шагу (Ctrl+H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Раз&amp;мер карты…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расширить, обрезать или сдвинуть карту вместе с городами и войсками (Ctrl+Shift+M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вся карта; щелчок или перетаскивание переносит туда вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Столбец клетки под указателем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка клетки под указателем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код основы клетки под указателем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чем рисует нажатие на карте</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Чем рисовать; клавиши W, L, D, F, A, C, M, R, T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Какое войско вставлять; клавиши 1–9, 0, ], [, P, O, I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Переключить кисть между ландшафтом и войсками; буквы кисти выбирают ландшафт, цифры — войска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щелчок открывает этот город</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ви&amp;д</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Инструменты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+щелчок по карте: кисть с клетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl и щелчок по клетке карты берут в кисть то, что на ней сверху: дорогу, реку или местность</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TNewscn</name>
    <message>
        <source>Размер карты:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заполнение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPTown</name>
    <message>
        <source>Название</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Случайное</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Индустриальный уровень</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принадлежность</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPreviousVersions</name>
    <message>
        <source>Сохранена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сценарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Открыть версию как новый, ещё не сохранённый сценарий</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProblemsWin</name>
    <message>
        <source>Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клетка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Что не так</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResizeMapDlg</name>
    <message>
        <source>Изменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сейчас: %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ширина (1–402):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота (1–340):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новые клетки:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Куда поставить прежнюю карту:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сдвиг, клеток:  X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клетка (x, y) прежней карты встанет на (x + X, y + Y); отрицательный сдвиг обрезает карту слева или сверху</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Итог (новые клетки бледнее):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUForm</name>
    <message>
        <source>Вставка войска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя юнита</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вставить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUed</name>
    <message>
        <source>Редактирование войска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Назад</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TchRaceform</name>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tf_nmap</name>
    <message>
        <source>Рисунки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Импортировать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Уменьшить рисунок (Ctrl+−, Ctrl и колесо мыши)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Увеличить рисунок (Ctrl+=, Ctrl и колесо мыши)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tf_us</name>
    <message>
        <source>Установки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установки сценария</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Автор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Краткое описание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Денег в начале:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принять</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ViewStatusBar</name>
    <message>
        <source>Клетка 402, 340</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Клетка %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Масштаб %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выделение %1 × %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>terravik::QtPrompts</name>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>terravik::TMainWin</name>
    <message>
        <source>Войска</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ландшафт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Кисть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нажатие рисует кистью, Shift+щелчок — линию от последней закрашенной клетки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выделение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>протяните прямоугольник; с Shift — добавить к выделению; выделение перетаскивается целиком; Esc снимает его</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Заливка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>щелчок заливает кистью область одной местности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Прямоугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>протяните: кисть по краю прямоугольника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Закрашенный п&amp;рямоугольник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>протяните: кисть по всем клеткам прямоугольника</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Линия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>протяните: линия кистью</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>terravik::TResizeMapDlg</name>
    <message>
        <source>Прежняя карта в левый верхний угол</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежняя карта к верхнему краю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежняя карта в правый верхний угол</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежняя карта к левому краю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежняя карта в середину</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежняя карта к правому краю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежняя карта в левый нижний угол</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежняя карта к нижнему краю</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежняя карта в правый нижний угол</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>terravik::Tf_nmap</name>
    <message>
        <source>Экспорт из BMP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
