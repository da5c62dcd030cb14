-- The message box's icon for questions.
return {
  name = "icon_question",
  folder = "texture/gui",
  width = 128,
  cell = 128,
  sprites = {{area = "icon_question", svg = "icon_question.svg", anchor = {x = 64, y = 64}}},
}
