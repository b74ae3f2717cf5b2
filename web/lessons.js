"use strict";
// The lesson tools of the page, beside the program's own controls: the normal
// and the angles, the pace, the media and their swap, the FRESNEL table and
// graph, Huygens' construction, one step at a time, full screen, saving and
// printing the picture, the guide.
const lessons = (() => {
  const json = (name, ...args) => JSON.parse(Module.UTF8ToString(Module["_" + name](...args)));
  const $ = (id) => document.getElementById(id);
  let media = null;
  let mode = 0;

  // A translatable text among the properties or the children is shown in
  // the chosen language, and again after each change of language.
  const istext = (value) => value !== null && typeof value === "object" && "source" in value;

  function element(tag, properties, ...children) {
    const made = document.createElement(tag);
    for (const [key, value] of Object.entries(properties || {})) {
      if (istext(value)) {
        language.show(made, key, value);
      } else if (key.startsWith("aria-") || key === "role" || key === "for") {
        made.setAttribute(key, value);
      } else {
        made[key] = value;
      }
    }
    made.append(...children.map((child) => istext(child)
      ? language.show(document.createTextNode(""), "data", child) : child));
    return made;
  }

  // Sets a program's scroll bar as the user would.
  function setbar(id, value) {
    const bar = $(id);
    bar.value = value;
    bar.dispatchEvent(new Event("input", { bubbles: true }));
  }

  function checkrow(id, accessible, caption, change) {
    const box = element("input", { type: "checkbox", id, "aria-label": accessible });
    box.addEventListener("change", () => change(box.checked));
    return element("div", { className: "row" }, box, element("label", { for: id }, caption));
  }

  function build() {
    media = json("wavebend_media");
    const controls = document.querySelector("#rixotext .controls");
    const tools = element("div", { className: "lessons" });
    tools.append(checkrow("kathetos", translatable("web", "Δείξε κάθετη και γωνίες"),
                          translatable("web", "ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ"), drawmarks));

    const speed = element("input", { type: "range", id: "taxytita", min: 0, max: 12, step: 1, value: 12,
                                     "aria-label": translatable("web", "Ταχύτητα της κίνησης") });
    speed.addEventListener("input", () => Module.call("wavebend_pace", Number(speed.value)));
    tools.append(element("span", { className: "caption" }, translatable("web", "ΤΑΧΥΤΗΤΑ")), speed);

    const list = element("select", { id: "ylika",
                                     "aria-label": translatable("web", "Υλικά, πάνω → κάτω") },
                         element("option", { value: "-1" }, ""));
    media.pairs.forEach((pair, index) => list.append(element("option", { value: index }, pair.text)));
    list.addEventListener("change", () => {
      const value = Module._wavebend_pairvalue(Number(list.value));
      if (value > 0) setbar("n1overn2", value);
      showmedia();
    });
    tools.append(element("span", { className: "caption" }, translatable("web", "ΥΛΙΚΑ")), list,
                 element("span", { className: "caption small", id: "deiktes" }, media.indices));
    const swap = element("button", { type: "button", id: "antistrofi",
                                     "aria-label": translatable("web", "Αντιστροφή μέσων") },
                         translatable("web", "ΑΝΤΙΣΤΡΟΦΗ ΜΕΣΩΝ"));
    swap.addEventListener("click", () => {
      setbar("n1overn2", Module._wavebend_swapped(Number($("n1overn2").value)));
    });
    tools.append(swap);
    tools.append(checkrow("fresnelcheck", translatable("web", "Δείξε πίνακα και γράφημα Fresnel"),
                          translatable("web", "ΔΕΙΞΕ ΠΙΝΑΚΑ ΚΑΙ ΓΡΑΦΗΜΑ FRESNEL"), (on) => {
                            $("fresnel").hidden = !on;
                            if (on) showfresnel();
                          }));
    tools.append(checkrow("huygens", translatable("web", "Δείξε την αρχή του Huygens"),
                          translatable("web", "ΔΕΙΞΕ ΤΗΝ ΑΡΧΗ ΤΟΥ HUYGENS"),
                          (on) => {
                            Module._wavebend_showhuygens(on ? 1 : 0);
                            drawmarks();
                          }));
    tools.append(element("div", {
      className: "caption small", id: "huygensnumbers", hidden: true,
      "aria-label": translatable("web", "Ταχύτητες και μήκη κύματος") }));
    const commands = element("div", { className: "commands noprint" });
    const command = (id, text, key, run) => {
      const button = element("button", { type: "button", id, title: key }, text);
      button.addEventListener("click", run);
      commands.append(button);
    };
    command("enabima", translatable("web", "ΕΝΑ ΒΗΜΑ"), ".", () => Module.call("wavebend_onestep"));
    command("provoli", translatable("web", "ΟΛΗ Η ΟΘΟΝΗ"), "F11", fullscreen);
    command("apothikefsi", translatable("web", "ΑΠΟΘΗΚΕΥΣΗ ΕΙΚΟΝΑΣ"), "Ctrl+S", save);
    command("ektyposi", translatable("web", "ΕΚΤΥΠΩΣΗ"), "Ctrl+P", () => window.print());
    command("voitheia", translatable("web", "ΒΟΗΘΕΙΑ"), "F1", help);
    tools.append(commands);
    controls.append(tools);

    buildfresnel();
    buildprojector();
    const marks = element("canvas", { id: "marks", "aria-hidden": "true" });
    $("canvas").after(marks);
    new ResizeObserver(drawmarks).observe(marks);
    document.addEventListener("keydown", keys);
    document.addEventListener("fullscreenchange", () => {
      $("projector").hidden = !document.fullscreenElement;
      showprojector();
    });
    showmedia();
    language.onchange(retranslate);
  }

  function showmedia() {
    const index = Module._wavebend_pairfor(Number($("n1overn2").value));
    $("ylika").value = String(index);
  }

  let lastmarks = "";
  let drawn = [];  // the figure's texts as last drawn
  function drawmarks() {
    const overlay = $("marks");
    if (!overlay) return;
    const angles = $("kathetos").checked;
    // Out of the page while empty: the browser would blend it over every frame of the picture.
    if (!angles && !$("huygens").checked) {
      if (!overlay.hidden) {
        overlay.getContext("2d").clearRect(0, 0, overlay.width, overlay.height);
        overlay.hidden = true;
        lastmarks = "";
        drawn = [];
      }
      shownumbers(null);
      return;
    }
    if (overlay.hidden) overlay.hidden = false;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(overlay.clientWidth * ratio);
    const height = Math.round(overlay.clientHeight * ratio);
    const radius = 0.22 * Math.min(overlay.clientWidth, overlay.clientHeight);
    const text = angles ? Module.UTF8ToString(Module._wavebend_marks(radius)) : "";
    const figure = Module.UTF8ToString(Module._wavebend_huygens(angles ? 1 : 0));
    const parsed = JSON.parse(figure);
    shownumbers(parsed && parsed.construction);
    // Most animation steps draw at the angles of the one before, and the
    // construction grows only while shown.
    const key = `${width}x${height} ${text} ` +
      (parsed && !parsed.construction ? JSON.stringify(parsed.rays) : figure);
    if (key === lastmarks) return;
    lastmarks = key;
    if (overlay.width !== width || overlay.height !== height) {
      overlay.width = width;
      overlay.height = height;
    }
    const context = overlay.getContext("2d");
    context.setTransform(ratio, 0, 0, ratio, 0, 0);
    context.clearRect(0, 0, overlay.clientWidth, overlay.clientHeight);
    drawn = [];
    if (parsed) drawfigure(context, parsed, overlay.clientWidth, overlay.clientHeight);
    if (text === "") return;
    const marks = JSON.parse(text);
    if (!marks || !marks.shown) return;
    const ink = "rgb(0, 110, 40)";
    const size = Math.max(11, Math.round(13 * Math.max(1, overlay.clientHeight / 400)));
    context.lineWidth = 2;
    context.strokeStyle = ink;
    context.setLineDash([8, 5]);
    context.beginPath();
    context.moveTo(marks.x, 0);
    context.lineTo(marks.x, overlay.clientHeight);
    context.stroke();
    context.setLineDash([]);
    context.font = `${size}px "DejaVu Sans", sans-serif`;
    context.textAlign = "center";
    context.textBaseline = "middle";
    for (const arc of marks.arcs) {
      const from = -arc.start * Math.PI / 180;
      const to = -(arc.start + arc.span) * Math.PI / 180;
      context.beginPath();
      context.strokeStyle = ink;
      context.arc(marks.x, marks.y, marks.radius, from, to, arc.span > 0);
      context.stroke();
      // Beyond the arc's middle, on its side of the normal.
      const middle = -(arc.start + arc.span / 2) * Math.PI / 180;
      const width = context.measureText(arc.label).width + 8;
      const reach = marks.radius + size * 1.2;
      const side = Math.cos(middle) < 0 ? -1 : 1;
      const x = marks.x + reach * Math.cos(middle) + side * width / 2;
      const y = marks.y + reach * Math.sin(middle);
      context.fillStyle = "rgba(255, 255, 225, 0.92)";
      context.fillRect(x - width / 2, y - size * 0.7, width, size * 1.4);
      context.fillStyle = "rgb(20, 20, 20)";
      context.fillText(arc.label, x, y);
    }
  }

  function shownumbers(construction) {
    const box = $("huygensnumbers");
    // Every step comes here: a change of style only when there is one.
    if (box.hidden !== !construction) box.hidden = !construction;
    const text = construction ? construction.numbers.join("\n") : "";
    if (box.textContent !== text) {
      box.replaceChildren(...(construction ? construction.numbers : [])
        .map((line) => element("div", {}, line)));
    }
  }

  // Huygens' construction and the rays' arrowheads, as the desktop draws them
  // over its picture; sizes follow the overlay's height as the marks' do.
  function drawfigure(context, figure, width, height) {
    const INCIDENT = "rgb(25, 70, 200)", REFRACTED = "rgb(200, 30, 60)";
    const REFLECTED = "rgb(0, 125, 135)", INK = "rgb(0, 110, 40)";
    const u = height / 360;
    const pen = Math.max(2, Math.round(2 * u));
    const thin = Math.max(1, Math.round(u));
    const head = 4 + 4 * u;
    const size = Math.max(11, Math.round(13 * u));
    const unit = ([x, y]) => {
      const length = Math.hypot(x, y);
      return length > 0 ? [x / length, y / length] : [0, 0];
    };
    const plus = (p, d, k = 1) => [p[0] + d[0] * k, p[1] + d[1] * k];
    const minus = (p, q) => [p[0] - q[0], p[1] - q[1]];
    const mid = (p, q) => [(p[0] + q[0]) / 2, (p[1] + q[1]) / 2];
    // A world direction as the screen shows it.
    const towards = (dx, dy) => unit([dx * figure.xscale, dy * figure.yscale]);
    const line = (a, b, colour, lineWidth, dashed = false) => {
      context.beginPath();
      context.setLineDash(dashed ? [3 * lineWidth, 2 * lineWidth] : []);
      context.strokeStyle = colour;
      context.lineWidth = lineWidth;
      context.moveTo(a[0], a[1]);
      context.lineTo(b[0], b[1]);
      context.stroke();
    };
    const arrowhead = (tip, direction, colour) => {
      const d = unit(direction);
      const n = [-d[1], d[0]];
      const back = plus(tip, d, -head);
      context.beginPath();
      context.fillStyle = colour;
      context.moveTo(tip[0], tip[1]);
      context.lineTo(...plus(back, n, head * 0.45));
      context.lineTo(...plus(back, n, -head * 0.45));
      context.closePath();
      context.fill();
    };
    const labels = [];
    context.font = `${size}px "DejaVu Sans", sans-serif`;
    const label = (anchor, outward, words) => {
      const w = context.measureText(words).width + 6;
      const h = size * 1.25 + 2;
      const d = unit(outward);
      const reach = Math.abs(d[0]) * w / 2 + Math.abs(d[1]) * h / 2;
      const centre = plus(anchor, d, reach + pen + 2);
      labels.push({ x: centre[0] - w / 2, y: centre[1] - h / 2, w, h, lines: [words] });
    };
    // Half of a wavelet, below or above the boundary, as the picture's mapping draws a circle.
    const half = (centre, [rx, ry], lower, colour, dashed) => {
      if (rx <= 0) return;
      context.beginPath();
      context.setLineDash(dashed ? [3 * thin, 2 * thin] : []);
      context.strokeStyle = colour;
      context.lineWidth = thin;
      context.ellipse(centre[0], centre[1], rx, ry, 0, lower ? 0 : Math.PI,
                      lower ? Math.PI : 2 * Math.PI);
      context.stroke();
    };
    const angle = (vertex, from, to, words, colour) => {
      const radius = 0.07 * Math.min(width, height) + 6;
      const start = Math.atan2(from[1], from[0]);
      let span = Math.atan2(to[1], to[0]) - start;
      if (span > Math.PI) span -= 2 * Math.PI;
      if (span < -Math.PI) span += 2 * Math.PI;
      context.beginPath();
      context.setLineDash([]);
      context.strokeStyle = colour;
      context.lineWidth = thin;
      context.arc(vertex[0], vertex[1], radius, start, start + span, span < 0);
      context.stroke();
      const outward = plus(from, to);
      label(plus(vertex, unit(outward), radius), outward, words);
    };
    // A radius v·t with its name beside it, on the side away from `away`.
    const radius = (a, b, colour, words, away) => {
      line(a, b, colour, thin);
      const along = minus(b, a);
      if (Math.hypot(...along) < 2 * head) return;
      if (figure.arrows) arrowhead(plus(mid(a, b), unit(along), head / 2), along, colour);
      let n = [-along[1], along[0]];
      const m = mid(a, b);
      if (n[0] * (m[0] - away[0]) + n[1] * (m[1] - away[1]) < 0) n = [-n[0], -n[1]];
      label(m, n, words);
    };

    if (figure.arrows) {
      for (const [at, dx, dy] of figure.rays) {
        const d = unit([dx, dy]);
        arrowhead(plus(at, d, head / 2), d, INK);
      }
    }
    const c = figure.construction;
    if (c) {
      const middle = mid(c.a, c.b1);
      const span = Math.hypot(...minus(c.b1, c.a));
      const sine1 = Math.sin(c.theta1), cosine1 = Math.cos(c.theta1);
      const down = towards(sine1, -cosine1);
      line(c.a, c.b, INCIDENT, thin, true);
      line(c.reach, c.top, INCIDENT, pen);
      const into = plus(c.a, down, -0.3 * span);
      line(into, c.a, INCIDENT, thin);
      if (figure.arrows) arrowhead(plus(mid(into, c.a), down, head / 2), down, INCIDENT);
      radius(c.b, c.top, INCIDENT, "v₁·t", middle);
      const along = towards(1, 0);
      angle(c.a, along, towards(cosine1, sine1), c.theta1label, INCIDENT);
      // θ₂'s arc and label need the room the front leaves behind A's wavelet.
      const roomy = c.t > 0.55 * c.duration;
      if (c.a1) {
        for (const [centre, lower] of c.wavelets) half(centre, lower, true, REFRACTED, true);
        half(c.a, c.lower, true, REFRACTED, false);
        radius(c.a, c.refracted, REFRACTED, "v₂·t", middle);
        line(c.reach, c.refracted, REFRACTED, pen);
        const onward = towards(Math.sin(c.theta2), -Math.cos(c.theta2));
        const front = towards(-Math.cos(c.theta2), -Math.sin(c.theta2));
        if (roomy) angle(c.reach, [-along[0], -along[1]], front, c.theta2label, REFRACTED);
        if (c.complete) {
          const end = plus(c.b1, onward, 0.3 * span);
          line(c.b1, end, REFRACTED, thin);
          if (figure.arrows) arrowhead(plus(mid(c.b1, end), onward, head / 2), onward, REFRACTED);
          // The front goes on past A′ (from points before A): at the critical
          // angle, where A′ is B′, this is all there is to see of it.
          line(c.refracted, plus(c.refracted, front, 0.25 * span), REFRACTED, thin, true);
          label(c.refracted, plus(unit(minus(c.refracted, c.a)), [0, 1]), "A′");
        }
      } else {
        const words = language.text(translatable("web",
          "Καμία εφαπτομένη από το B′: το κυματίδιο του A φτάνει πέρα από το B′. " +
          "Δεν υπάρχει διαθλώμενο κύμα, μόνο ανακλώμενο."));
        const lines = [];
        for (const word of words.split(" ")) {
          const last = lines.length - 1;
          if (last >= 0 && context.measureText(lines[last] + " " + word).width <= span) {
            lines[last] += " " + word;
          } else {
            lines.push(word);
          }
        }
        const w = Math.max(...lines.map((l) => context.measureText(l).width)) + 8;
        labels.push({ x: c.a[0] - 4, y: c.a[1] + size * 1.25, w, h: lines.length * size * 1.25 + 4,
                      lines });
      }
      if (c.reflected || !c.a1) {
        for (const [centre, , upper] of c.wavelets) half(centre, upper, false, REFLECTED, true);
        half(c.a, c.upper, false, REFLECTED, false);
        radius(c.a, c.reflectedat, REFLECTED, "v₁·t", middle);
        line(c.reach, c.reflectedat, REFLECTED, pen);
        if (c.complete) {
          const up = towards(sine1, cosine1);
          const end = plus(c.b1, up, 0.3 * span);
          line(c.b1, end, REFLECTED, thin);
          if (figure.arrows) arrowhead(plus(mid(c.b1, end), up, head / 2), up, REFLECTED);
        }
      }
      label(c.a, [-1, 0.8], "A");
      label(c.b, [-0.6, -1], "B");
      label(c.b1, [1, -0.5], "B′");
    }
    context.setLineDash([]);
    context.textAlign = "center";
    context.textBaseline = "middle";
    for (const box of labels) {
      context.beginPath();
      context.fillStyle = "rgba(255, 255, 225, 0.92)";
      context.strokeStyle = INK;
      context.lineWidth = 1;
      context.roundRect(box.x, box.y, box.w, box.h, 3);
      context.fill();
      context.stroke();
      context.fillStyle = "rgb(20, 20, 20)";
      box.lines.forEach((text, index) => {
        context.fillText(text, box.x + box.w / 2,
                         box.y + 2 + size * 1.25 * (index + 0.5));
      });
    }
    drawn = labels.flatMap((box) => box.lines);
  }

  function buildfresnel() {
    const section = element("section", { className: "panel fresnel", id: "fresnel", hidden: true,
                                         "aria-labelledby": "fresnel-title" },
                            element("h2", { id: "fresnel-title" }, "FRESNEL"));
    const body = element("div", { className: "controls" });
    body.append(element("div", { className: "readouts", id: "fresnelreadouts" }));
    const table = element("table", { id: "fresneltable", "aria-label": translatable("web", "Πίνακας Fresnel") });
    const head = element("tr", {}, element("th", {}, ""),
                         ...["r", "t", "R (%)", "T (%)", "φ (°)"].map((h) => element("th", { scope: "col" }, h)));
    table.append(element("thead", {}, head), element("tbody"));
    body.append(table);
    const choice = element("div", { className: "row", role: "radiogroup",
                                    "aria-label": translatable("web", "ΓΡΑΦΗΜΑ") },
                           element("span", {}, translatable("web", "ΓΡΑΦΗΜΑ:")));
    [translatable("web", "ΠΛΑΤΟΣ"), translatable("web", "ΕΝΕΡΓΕΙΑ"), translatable("web", "ΦΑΣΗ")].forEach((caption, index) => {
      const id = ["amplitude", "energy", "phase"][index];
      const radio = element("input", { type: "radio", name: "graph", id, checked: index === 0 });
      radio.addEventListener("change", () => { mode = index; showfresnel(); });
      choice.append(element("label", { className: "radio" }, radio, caption));
    });
    body.append(choice, element("div", { id: "fresnelgraph" }));
    section.append(body);
    $("panels").append(section);
  }

  const SERIES = [["rₛ", "rₚ", "tₛ", "tₚ"], ["Rₛ", "Rₚ", "Tₛ", "Tₚ"], ["φ(rₛ)", "φ(rₚ)", "", ""]];
  const COLOURS = ["#c0392b", "#1f5fbf", "#c0392b", "#1f5fbf"];

  function showfresnel() {
    if ($("fresnel").hidden) return;
    const v = json("wavebend_fresnel", mode);
    const readouts = $("fresnelreadouts");
    readouts.replaceChildren(...[v.ratio, v.theta1, v.theta2, v.brewster, v.critical]
      .filter((t) => t !== null).map((t) => element("span", {}, t)));
    const body = $("fresneltable").tBodies[0];
    body.replaceChildren(...v.table.map((row, index) => element("tr", {},
      element("th", { scope: "row" },
              ["s (⊥)", "p (∥)", language.text(translatable("web", "απόλωτο"))][index]),
      ...row.map((cell) => element("td", {}, cell)))));
    $("fresnelgraph").replaceChildren(graph(v));
  }

  function graph(v) {
    const ns = "http://www.w3.org/2000/svg";
    const make = (tag, attributes, text) => {
      const made = document.createElementNS(ns, tag);
      for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
      if (text !== undefined) made.textContent = text;
      return made;
    };
    const [width, height, left, right, top, bottom] = [480, 300, 44, 70, 12, 36];
    const [low, high, tick] = v.range;
    const x = (deg) => left + (width - left - right) * deg / 90;
    const y = (value) => top + (height - top - bottom) * (high - value) / (high - low);
    const svg = make("svg", { viewBox: `0 0 ${width} ${height}`, role: "img",
                              "aria-label": language.text(translatable("web", "Γράφημα Fresnel")),
                              class: "graph" });
    for (let value = low; value <= high + 1e-9; value += tick) {
      svg.append(make("line", { x1: left, x2: width - right, y1: y(value), y2: y(value),
                                stroke: "#ddd" }));
      svg.append(make("text", { x: left - 4, y: y(value) + 4, "text-anchor": "end",
                                "font-size": 11 }, String(+value.toFixed(2)).replace(".", wavebend.decimalmark)));
    }
    for (let deg = 0; deg <= 90; deg += 10) {
      svg.append(make("text", { x: x(deg), y: height - bottom + 14, "text-anchor": "middle",
                                "font-size": 11 }, String(deg)));
    }
    svg.append(make("text", { x: (left + width - right) / 2, y: height - 4, "text-anchor": "middle",
                              "font-size": 12 },
                      language.text(translatable("web", "γωνία πρόσπτωσης θ₁ (°)"))));
    svg.append(make("rect", { x: left, y: top, width: width - left - right,
                              height: height - top - bottom, fill: "none", stroke: "#555" }));
    const upright = (deg, label, colour) => {
      svg.append(make("line", { x1: x(deg), x2: x(deg), y1: top, y2: height - bottom,
                                stroke: colour, "stroke-dasharray": "4 3" }));
      svg.append(make("text", { x: x(deg) + 3, y: top + 12, "font-size": 11, fill: colour }, label));
    };
    upright(v.brewsterdeg, "θB", "#7a4d00");
    if (v.criticaldeg !== null) upright(v.criticaldeg, "θc", "#7a0050");
    v.lines.forEach((points, index) => {
      if (points.length === 0) return;
      svg.append(make("polyline", {
        points: points.map(([a, b]) => `${x(a).toFixed(2)},${y(b).toFixed(2)}`).join(" "),
        fill: "none", stroke: COLOURS[index], "stroke-width": 2,
        "stroke-dasharray": index >= 2 ? "6 4" : "none" }));
      svg.append(make("text", { x: width - right + 8, y: top + 14 + 16 * index, "font-size": 12,
                                fill: COLOURS[index] }, SERIES[mode][index]));
    });
    svg.append(make("line", { x1: x(v.at), x2: x(v.at), y1: top, y2: height - bottom,
                              stroke: "#000", "stroke-width": 1.5 }));
    return svg;
  }

  function buildprojector() {
    const box = element("div", { id: "projector", hidden: true, "aria-live": "polite" });
    document.querySelector("#rixo .picture").append(box);
  }

  // The number a read-out ends with, as shown.
  const valueof = (text) => text.slice(Math.max(text.lastIndexOf("="), text.lastIndexOf(" ")) + 1).trim();

  function showprojector() {
    const box = $("projector");
    if (!box || box.hidden) return;
    const said = (text, value, unit) => language.text(text) + " " + valueof(value) + unit;
    const lines = [
      said(translatable("web", "ΓΩΝΙΑ ΠΡΟΣΠΤΩΣΗΣ"), $("Text1").value, "°"),
      "n2/n1 = " + valueof($("Label4").textContent),
      said(translatable("web", "ΑΝΑΚΛΩΜΕΝΟ"), $("Label1").textContent, " %"),
      said(translatable("web", "ΔΙΑΘΛΩΜΕΝΟ"), $("Label2").textContent, " %"),
    ];
    if (!$("Label5").hidden) {
      lines.push(said(translatable("web", "ΚΡΙΣΙΜΗ ΓΩΝΙΑ"), $("Label5").textContent, "°"));
    }
    box.replaceChildren(...lines.map((line) => element("div", {}, line)));
  }

  function fullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      $("rixo").requestFullscreen().catch(() => {});
    }
  }

  // In a text box the period is the user's, not a command.
  function typing() {
    const focused = document.activeElement;
    return focused && (focused.isContentEditable ||
      (focused.tagName === "INPUT" && focused.type === "text") || focused.tagName === "TEXTAREA");
  }

  function keys(event) {
    if (event.key === "F11") { event.preventDefault(); fullscreen(); return; }
    if (event.key === "F1") { event.preventDefault(); help(); return; }
    if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === "s") {
      event.preventDefault();
      save();
      return;
    }
    if (event.key === "." && !event.ctrlKey && !event.altKey && !event.metaKey && !typing()) {
      event.preventDefault();
      Module.call("wavebend_onestep");
      return;
    }
    if (!document.fullscreenElement || event.ctrlKey || event.altKey || event.metaKey) return;
    if (document.activeElement && document.activeElement.closest("[role=menubar]")) return;
    const step = { ArrowLeft: ["prosptosi", -1], ArrowRight: ["prosptosi", 1],
                   ArrowDown: ["n1overn2", -1], ArrowUp: ["n1overn2", 1] }[event.key];
    if (!step) return;
    event.preventDefault();
    setbar(step[0], Number($(step[0]).value) + step[1]);
  }

  function save() {
    const picture = $("canvas");
    const copy = element("canvas", { width: picture.width, height: picture.height });
    const context = copy.getContext("2d");
    context.drawImage(picture, 0, 0);
    if ($("kathetos").checked || $("huygens").checked) {
      context.drawImage($("marks"), 0, 0, copy.width, copy.height);
    }
    copy.toBlob((blob) => {
      const link = element("a", { href: URL.createObjectURL(blob), download: "wavebend.png" });
      document.body.append(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, "image/png");
  }

  // The README's guide, the same source as the desktop's help window.
  function help() {
    let dialog = $("help");
    if (!dialog) {
      dialog = element("dialog", { id: "help", "aria-label": translatable("web", "Βοήθεια") });
      const close = element("button", { type: "button", id: "helpclose" },
                            translatable("web", "ΚΛΕΙΣΙΜΟ"));
      close.addEventListener("click", () => dialog.close());
      dialog.append(close, element("div", { className: "guide", role: "document",
                                            "aria-label": translatable("web", "Οδηγός χρήσης") }));
      document.body.append(dialog);
      showguide();
    }
    if (!dialog.open) dialog.showModal();
  }

  // The whole guide in Greek; in another language, its part headed with
  // that language's name where it has one.
  function showguide() {
    const guide = document.querySelector("#help .guide");
    if (!guide) return;
    const name = language.text(translatable("web", "Ελληνικά"));
    const part = GUIDE.split(/^(?=### )/m).find((p) => p.startsWith(`### ${name}\n`));
    guide.replaceChildren(...markdown(language.chosen() === language.own || !part ? GUIDE : part));
  }

  // Enough of Markdown for the guide: headings, paragraphs, lists, bold.
  function markdown(text) {
    const inline = (line) => {
      const made = document.createDocumentFragment();
      line.split(/(\*\*[^*]+\*\*)/).forEach((part) => {
        made.append(part.startsWith("**") ? element("strong", {}, part.slice(2, -2)) : part);
      });
      return made;
    };
    // Lines first gathered into blocks: bold may run over a line's end.
    const blocks = [];
    let open = null;  // the paragraph or list item still taking lines
    for (const raw of text.split("\n")) {
      const line = raw.trim();
      const heading = /^(#{2,4}) (.*)$/.exec(line);
      const item = /^- (.*)$/.exec(line);
      if (heading) {
        blocks.push({ tag: "h" + heading[1].length, text: heading[2] });
        open = null;
      } else if (item) {
        const last = blocks[blocks.length - 1];
        if (!last || last.tag !== "ul") blocks.push({ tag: "ul", items: [] });
        open = { text: item[1] };
        blocks[blocks.length - 1].items.push(open);
      } else if (line === "") {
        open = null;
      } else if (open && (open.tag === "p" || /^\s/.test(raw))) {
        open.text += " " + line;
      } else {
        blocks.push(open = { tag: "p", text: line });
      }
    }
    return blocks.map((block) => block.tag === "ul"
      ? element("ul", {}, ...block.items.map((i) => element("li", {}, inline(i.text))))
      : element(block.tag, {}, inline(block.text)));
  }

  // After the program's start-up (0), a step (1) or a diagram (2).
  function changed(event) {
    drawmarks();
    if (event === 1) return;
    showmedia();
    showfresnel();
    showprojector();
  }

  // What the page makes anew from the program's texts or its own, after a change of language.
  function retranslate() {
    media = json("wavebend_media");
    [...$("ylika").options].slice(1).forEach((option, index) => {
      option.textContent = media.pairs[index].text;
    });
    $("deiktes").textContent = media.indices;
    lastmarks = "";
    drawmarks();
    showfresnel();
    showprojector();
    showguide();
  }

  return { build, changed, retranslate, figuretexts: () => drawn };
})();
